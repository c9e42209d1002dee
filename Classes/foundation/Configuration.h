// What the parsers of the stored configuration have in common: where their texts come from, and how they refuse one.
#pragma once

#include "foundation/Coins.h"

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace slots {

/// Gives the text under a settings key. `firstRunValue` is one.
using SettingReader = std::function<std::string(const std::string& key)>;

/// Thrown by a parser for a text that breaks the limits; `what()` is the key.
class RefusedSetting : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One stored text while it is parsed. Whatever is wrong with it, or with a part of it, is refused under its key.
class Setting {
public:
    Setting(std::string key, const SettingReader& read) : key_(std::move(key)), text_(read(key_)) {}

    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] int integer(int least = std::numeric_limits<int>::min(),
                              int most = std::numeric_limits<int>::max()) const;
    /// A bet may be written as a decimal fraction, which is cut off. It must come to at least 1.
    [[nodiscard]] Coins bet() const;

    /// All the pieces, of which there must be `fewest` or more.
    [[nodiscard]] std::vector<Setting> split(std::string_view delimiter, std::size_t fewest = 0) const;
    /// The first `count` pieces.
    [[nodiscard]] std::vector<Setting> first(std::size_t count, std::string_view delimiter) const;

    void require(bool withinLimits) const;

private:
    Setting(const Setting& whole, std::string piece) : key_(whole.key_), text_(std::move(piece)) {}

    std::string key_;
    std::string text_;
};

} // namespace slots
