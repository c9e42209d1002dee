/*
 * Checks the arithmetic of the lobby's jackpot figure: its growth while the game is closed, the
 * choice between resuming a saved figure and drawing a fresh one, its steps and its printed form.
 * The functions take plain numbers and moments, so each edge is tested by the values on both sides
 * of it.
 */
#include "lobby/Jackpot.h"

#include <gtest/gtest.h>

#include <limits>

namespace slots::jackpot {
namespace {

TEST(Jackpot, GrowsByTheCoarsestUnitThatDiffersAndNeverBackwards) {
    constexpr Moment kPrevious{.day = 100, .hour = 12, .minute = 30};
    // Only the coarsest unit that differs counts. Ten minutes at 5,372 give 53,720; two hours at
    // 30,371 give 60,742, with the minutes ignored; three days at 600,000 give 1,800,000. An
    // earlier moment gives 0.
    const std::pair<Moment, std::int64_t> cases[] = {
        {{100, 12, 40}, 53'720}, {{100, 14, 0}, 60'742}, {{103, 0, 0}, 1'800'000},
        {{100, 12, 29}, 0},      {{100, 11, 59}, 0},     {{2, 23, 59}, 0},
    };
    for (const auto& [now, growth] : cases)
        EXPECT_EQ(offlineGrowth(kPrevious, now), growth) << now.day << ' ' << now.hour << ':' << now.minute;
}

TEST(Jackpot, CountsDaysFromZeroInUtc) {
    const Moment moment = momentOf(31 * 86'400 + 5 * 3'600 + 7 * 60);
    EXPECT_EQ(std::tuple(moment.day, moment.hour, moment.minute), std::tuple(31, 5, 7));
}

TEST(Jackpot, ResumesOnlyAFigureThatFits) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    EXPECT_EQ(resumedValue(5'000'000, 59'999'999), 64'999'999);
    // Growth of 60,000,000 or more is dropped and the saved figure stays. A sum above the int
    // range, or a saved figure of zero or less, gives no value.
    EXPECT_EQ(resumedValue(5'000'000, 60'000'000), 5'000'000);
    EXPECT_EQ(resumedValue(kLargest - 10'000, 10'000), kLargest);
    EXPECT_EQ(resumedValue(kLargest - 9'999, 10'000), std::nullopt);
    EXPECT_EQ(resumedValue(0, 600'000), std::nullopt);
    EXPECT_EQ(resumedValue(-5, 0), std::nullopt);
}

TEST(Jackpot, DrawsReachBothEndsOfTheirRanges) {
    // The draw is reduced modulo 1,054,704,704 and added to 19,037,120, so the next draw after the
    // largest wraps to the smallest. Steps work likewise: 100 plus the draw modulo 9,901.
    EXPECT_EQ(freshValue(1'054'704'703), 1'073'741'823);
    EXPECT_EQ(freshValue(1'054'704'704), 19'037'120);
    EXPECT_EQ(step(9'900), 10'000);
    EXPECT_EQ(step(9'901), 100);
}

TEST(Jackpot, GroupsDigitsUpToTheBillions) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {999, "999"},
        {1'005, "1.005"},
        {123'456'789, "123.456.789"},
        {1'073'741'823, "1.073.741.823"},
        {1'234'000'000'001, "1234.000.000.001"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(groupedText(value), text);
}

} // namespace
} // namespace slots::jackpot
