// Reading the delimited texts in which the configuration and the player record are stored, and naming a host's text in
// the log.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace slots {

/// Cuts the text at every character of `delimiters`, dropping empty pieces.
[[nodiscard]] std::vector<std::string> splitString(std::string_view text, std::string_view delimiters);
/// The same, with every piece read by `toInt`.
[[nodiscard]] std::vector<int> splitInts(std::string_view text, std::string_view delimiters);

/// The leading decimal integer, or 0: `atoi` and `atoll`, except that a number too large saturates.
[[nodiscard]] int toInt(std::string_view text);
[[nodiscard]] std::int64_t toInt64(std::string_view text);
/// The nearest value that an int can hold.
[[nodiscard]] int saturatedInt(std::int64_t value);
/// The leading number as `strtod` reads it, truncated toward zero and saturated.
[[nodiscard]] std::int64_t toWholeNumber(const std::string& text);

/// A product that the host names, as the log may show it: its name when that is short and safe for the log, so that it
/// cannot make a log line of its own, turn one around or flood the log, and otherwise only the name's size.
[[nodiscard]] std::string productForLog(const std::string& productId);

} // namespace slots
