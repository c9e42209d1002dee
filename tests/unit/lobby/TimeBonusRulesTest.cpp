/*
 * Checks the arithmetic of a two-hour wait and the text of its countdown.
 */
#include "lobby/TimeBonusRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace slots::time_bonus {
namespace {

TEST(TimeBonusRules, WholeSecondsAreLeftUntilTwoHoursHavePassed) {
    // The wait ends at 1000 + 7200 = 8200, and half a second left is cut to 0.
    EXPECT_EQ(secondsLeft(1000, 8199), 1);
    EXPECT_EQ(secondsLeft(1000, 8199.5), 0);
    // One second overdue must not read as -1, which means offline.
    EXPECT_EQ(secondsLeft(1000, 8201), 0);
    EXPECT_EQ(secondsLeft(2000, 1900), 7300);
    EXPECT_EQ(secondsLeft(9e18, 0), std::numeric_limits<int>::max());
}

TEST(TimeBonusRules, TheCountdownHasNoLeadingZerosAndNoDays) {
    // 3909 is 3600 + 5 * 60 + 9, and 90,061 loses its whole day of 86,400.
    const std::pair<int, const char*> cases[] = {{7, "0:0:7"}, {600, "0:10:0"}, {3909, "1:5:9"}, {90'061, "1:1:1"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(countdownText(seconds), text);
}

} // namespace
} // namespace slots::time_bonus
