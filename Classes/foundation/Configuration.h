// What the parsers of the stored configuration have in common: where their texts come from, and how they refuse one.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace slots {

/// Gives the text under a settings key. `firstRunValue` is one.
using SettingReader = std::function<std::string(const std::string& key)>;

/// Thrown by a parser for a text that breaks the limits; `what()` is the key.
class RefusedSetting : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline void requireSetting(bool withinLimits, const std::string& key) {
    if (!withinLimits)
        throw RefusedSetting(key);
}

} // namespace slots
