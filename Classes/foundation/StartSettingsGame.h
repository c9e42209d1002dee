// The configuration of a fresh installation. It also stands in for any stored value that has to be refused.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace slots {

class StartSettingsGame {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// Every key that a first start writes, with its text.
    [[nodiscard]] static const Values& values();

private:
    static void setApplicationDefaults(Values& values);
    static void setFirstSettingAll(Values& values);
    static void setStartSettingsBox(Values& values);
    static void setFirstSettingUSER(Values& values);
};

/// The first-run text of a key; empty when it has none.
[[nodiscard]] std::string firstRunValue(std::string_view key);

} // namespace slots
