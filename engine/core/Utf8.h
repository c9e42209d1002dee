// Reads UTF-8 text one character at a time.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// Removes the first character from a text that is not empty. A malformed sequence gives nothing and costs one byte.
[[nodiscard]] std::optional<char32_t> takeCharacter(std::string_view& text);
/// Whether the text is well-formed UTF-8 with no control character (C0, DEL or C1) and neither U+FFFE nor U+FFFF.
[[nodiscard]] bool isPlainText(std::string_view text);
/// Whether the text is plain and holds nothing that a viewer of a log takes for the end of a line or uses to reorder
/// it: neither U+2028 nor U+2029, and no control of direction (U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069).
/// Text from outside must pass it before it is logged; for a text that is only stored, `isPlainText` is enough.
[[nodiscard]] bool isLogSafeText(std::string_view text);

} // namespace engine
