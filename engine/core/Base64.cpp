/*
 * Both directions push bits into `pending` from the right and take whole groups from its left end:
 * bytes in and six-bit digits out, or the reverse.
 */
#include "core/Base64.h"

namespace engine {
namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;

} // namespace

std::string encodeBase64(std::string_view bytes) {
    std::string text;
    unsigned pending = 0;
    int pendingBits = 0;
    for (const char byte : bytes) {
        pending = (pending << kByteBits) | static_cast<unsigned char>(byte);
        pendingBits += kByteBits;
        while (pendingBits >= kDigitBits) {
            pendingBits -= kDigitBits;
            // The remainder by 64 drops bits already written, which stay in `pending`.
            text += kDigits[(pending >> pendingBits) % kDigits.size()];
        }
    }
    // Fills the last digit with zero bits. "1" is 00110001: 001100 gives M, the remaining 01
    // becomes 010000 and gives Q, and padding makes "MQ==".
    if (pendingBits > 0)
        text += kDigits[(pending << (kDigitBits - pendingBits)) % kDigits.size()];
    while (text.size() % 4 != 0)
        text += '=';
    return text;
}

std::string decodeBase64(std::string_view text) {
    std::string bytes;
    unsigned pending = 0;
    int pendingBits = 0;
    for (const char digit : text) {
        const std::size_t value = kDigits.find(digit);
        if (value == std::string_view::npos)
            continue;
        pending = (pending << kDigitBits) | static_cast<unsigned>(value);
        pendingBits += kDigitBits;
        if (pendingBits >= kByteBits) {
            pendingBits -= kByteBits;
            bytes += static_cast<char>(pending >> pendingBits);
        }
    }
    // Fewer than eight bits left over are dropped, as the last four of "MQ==" are.
    return bytes;
}

bool isBase64(std::string_view text) {
    constexpr std::size_t kMostPadding = 2;
    // For empty text or padding alone, the search result plus one wraps to 0. So empty text
    // passes, and "====" fails with four signs of padding.
    const std::size_t digits = text.find_last_not_of('=') + 1;
    return text.size() % 4 == 0 && text.size() - digits <= kMostPadding &&
           text.substr(0, digits).find_first_not_of(kDigits) == std::string_view::npos;
}

} // namespace engine
