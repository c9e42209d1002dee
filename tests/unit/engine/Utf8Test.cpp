#include "core/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// A text, and whether each test passes it.
struct Text {
    const char* text;
    bool plain;
    bool logSafe;
};

TEST(Utf8, TextForTheLogIsPlainAndHoldsNoBreakOfALineAndNoControlOfDirection) {
    const Text texts[] = {
        {"", true, true},
        {"gems_100 уровень 🎰", true, true},
        {"a\tb", false, false},
        // NEL, which some viewers take for a break too, is a control character.
        {"\xC2\x85", false, false},
        {"\xE2\x80", false, false},
        // The separators of lines and paragraphs, and their neighbours.
        {"a\u2027b", true, true},
        {"a\u2028b", true, false},
        {"a\u2029b", true, false},
        // The marks of direction, the embeddings and overrides, and the isolates, each range with its neighbours.
        {"a\u200Db", true, true},
        {"a\u200Eb", true, false},
        {"a\u200Fb", true, false},
        {"a\u2010b", true, true},
        {"\u202A", true, false},
        {"\u202E", true, false},
        {"\u202F", true, true},
        {"\u2065", true, true},
        {"\u2066", true, false},
        {"\u2069", true, false},
        {"\u206A", true, true},
    };
    for (const auto& [text, plain, logSafe] : texts) {
        EXPECT_EQ(isPlainText(text), plain) << text;
        EXPECT_EQ(isLogSafeText(text), logSafe) << text;
    }
}

} // namespace
} // namespace engine
