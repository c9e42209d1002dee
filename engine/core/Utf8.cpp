/*
 * Decodes UTF-8 strictly, one character per call, by shrinking the caller's view. The two text
 * checks loop over that decoder and stop at the first character they refuse; an empty text passes
 * both.
 */
#include "core/Utf8.h"

#include <array>
#include <bit>

namespace engine {

std::optional<char32_t> takeCharacter(std::string_view& text) {
    constexpr std::array<char32_t, 4> kLeastByTrailingBytes{0, 0x80, 0x800, 0x10000};
    constexpr char32_t kLast = 0x10FFFF;

    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int leadingOnes = std::countl_one(lead);
    if (leadingOnes == 0)
        return lead;

    const auto trailing = static_cast<std::size_t>(leadingOnes - 1);
    if (trailing == 0 || trailing >= kLeastByTrailingBytes.size() || trailing > text.size())
        return std::nullopt;
    // The mask keeps the lead byte's payload. E2 82 AC has three leading ones, so E2 gives 2, and
    // six bits from each trailing byte make 0x20AC.
    char32_t code = lead & (0x7FU >> leadingOnes);
    for (const char next : text.substr(0, trailing)) {
        const auto byte = static_cast<unsigned char>(next);
        if (std::countl_one(byte) != 1)
            return std::nullopt;
        code = (code << 6) | (byte & 0x3FU);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // The least value per length rejects overlong forms, such as C0 80 for zero.
    if (code < kLeastByTrailingBytes[trailing] || code > kLast || surrogate)
        return std::nullopt;
    // Trailing bytes go only after success, which keeps a failure's cost at one byte.
    text.remove_prefix(trailing);
    return code;
}

bool isPlainText(std::string_view text) {
    constexpr char32_t kDelete = 0x7F;
    constexpr char32_t kLastControl = 0x9F;
    while (!text.empty()) {
        const auto code = takeCharacter(text);
        if (!code || *code < ' ' || (*code >= kDelete && *code <= kLastControl) || *code == 0xFFFE || *code == 0xFFFF)
            return false;
    }
    return true;
}

bool isLogSafeText(std::string_view text) {
    if (!isPlainText(text))
        return false;
    while (!text.empty()) {
        // The check above read its own copy of the view, so every character here decodes.
        const char32_t code = takeCharacter(text).value();
        const bool separator = code == 0x2028 || code == 0x2029;
        const bool direction = code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
                               (code >= 0x2066 && code <= 0x2069);
        if (separator || direction)
            return false;
    }
    return true;
}

} // namespace engine
