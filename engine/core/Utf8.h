// Reads UTF-8 text one character at a time.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// Removes the first character from a text that is not empty. A malformed sequence gives nothing and costs one byte.
[[nodiscard]] std::optional<char32_t> takeCharacter(std::string_view& text);
/// Whether the text is well-formed UTF-8 with no control character (C0, DEL or C1) and neither U+FFFE nor U+FFFF.
[[nodiscard]] bool isPlainText(std::string_view text);

} // namespace engine
