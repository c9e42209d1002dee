// Any bytes as plain letters and digits, and back.
#pragma once

#include <string>
#include <string_view>

namespace engine {

[[nodiscard]] std::string encodeBase64(std::string_view bytes);
/// Skips whatever is not a digit of the code, such as white space and padding.
[[nodiscard]] std::string decodeBase64(std::string_view text);
/// Whether the text is in the form that `encodeBase64` writes: digits of the code, padded to a multiple of four.
[[nodiscard]] bool isBase64(std::string_view text);

} // namespace engine
