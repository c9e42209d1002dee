/*
 * Converts between UTF-8 and Java's UTF-16 by way of single code points. fromJava joins surrogate
 * pairs and writes each character with appendUtf8; toJava takes characters off the text and splits
 * those from U+10000 up into pairs. The two use the same surrogate constants, so that one undoes
 * the other for well-formed text.
 */
#include "JavaText.h"

#include "core/Utf8.h"

#include <array>
#include <vector>

namespace slots {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesOfAKind = 0x400;
/// The first character that takes a pair of surrogates.
constexpr char32_t kFirstPaired = 0x10000;

bool isSurrogate(char32_t unit, char32_t kind) {
    return unit >= kind && unit < kind + kSurrogatesOfAKind;
}

// Counts the bytes that follow the lead byte, then writes six bits into each. U+20AC passes two of
// the thresholds, so two bytes follow: E2, then 82 and AC.
void appendUtf8(std::string& text, char32_t code) {
    constexpr std::array<char32_t, 4> kLeadMarks{0x00, 0xC0, 0xE0, 0xF0};
    const int following = (code >= 0x80) + (code >= 0x800) + (code >= kFirstPaired);
    text += static_cast<char>(kLeadMarks[following] | (code >> (6 * following)));
    for (int byte = following - 1; byte >= 0; --byte)
        text += static_cast<char>(0x80 | ((code >> (6 * byte)) & 0x3F));
}

} // namespace

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    // The length is in UTF-16 units, so a paired character counts twice.
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(length);
    env->GetStringRegion(text, 0, length, units.data());

    std::string result;
    for (jsize at = 0; at < length; ++at) {
        char32_t code = units[at];
        // D83D DE00 gives 0x10000 + 0x3D * 0x400 + 0x200 = U+1F600. The ++at below consumes the
        // second half; a half without its partner is replaced.
        if (isSurrogate(code, kHighSurrogates) && at + 1 < length && isSurrogate(units[at + 1], kLowSurrogates))
            code = kFirstPaired + (code - kHighSurrogates) * kSurrogatesOfAKind + (units[++at] - kLowSurrogates);
        else if (isSurrogate(code, kHighSurrogates) || isSurrogate(code, kLowSurrogates))
            code = kReplacement;
        appendUtf8(result, code);
    }
    return result;
}

jstring toJava(JNIEnv* env, std::string_view text) {
    std::vector<jchar> units;
    while (!text.empty()) {
        // The loop ends because takeCharacter shortens the view, also when it yields no character.
        const char32_t code = engine::takeCharacter(text).value_or(kReplacement);
        if (code < kFirstPaired) {
            units.push_back(static_cast<jchar>(code));
        } else {
            // The reverse of fromJava: U+1F600 less 0x10000 is 0xF600, which divides into 0x3D and
            // 0x200, hence D83D DE00.
            units.push_back(static_cast<jchar>(kHighSurrogates + (code - kFirstPaired) / kSurrogatesOfAKind));
            units.push_back(static_cast<jchar>(kLowSurrogates + (code - kFirstPaired) % kSurrogatesOfAKind));
        }
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

} // namespace slots
