// The words of a script line, and their reading as numbers. Whatever goes wrong in a script is a Failure.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace play {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Words = std::vector<std::string>;
using Arguments = std::span<const std::string>;

[[nodiscard]] Words splitWords(std::string_view line);
[[nodiscard]] std::string join(Arguments words, std::string_view separator);
/// With each line break written as `\n`.
[[nodiscard]] std::string onOneLine(std::string_view text);

[[nodiscard]] bool isNumber(const std::string& word);
[[nodiscard]] double toNumber(const std::string& word);
[[nodiscard]] std::int64_t toInteger(const std::string& word);

} // namespace play
