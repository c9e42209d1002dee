/*
 * Gives a fresh StatusManager its points through createStatus() and plus_status(), then reads back
 * the tier and the multipliers that follow from them. The first two thresholds are met from both
 * sides, at 599 and 600 and at 7,499 and 7,500.
 */
#include "lobby/StatusManager.h"

#include <gtest/gtest.h>

#include <limits>

namespace slots {
namespace {

TEST(StatusManager, PointsSelectTheTierAndItsMultipliers) {
    struct Case {
        int points, tier, shownTier, coinPacks, vipPoints, timeBonus, freeSpinsBet;
    };
    // From tier 4 on the shown tier stays 3, and only freeSpinsBet differs from the values of tier
    // 3.
    constexpr Case kCases[] = {
        {-1, 0, 0, 1, 1, 2, 1},           {599, 0, 0, 1, 1, 2, 1},
        {600, 1, 1, 2, 2, 10, 5},         {7'499, 1, 1, 2, 2, 10, 5},
        {7'500, 2, 2, 5, 3, 50, 25},      {55'000, 3, 3, 10, 4, 250, 100},
        {250'000, 4, 3, 10, 4, 250, 200}, {10'000'000, 5, 3, 10, 4, 250, 200},
    };
    for (const Case& expected : kCases) {
        SCOPED_TRACE(expected.points);
        StatusManager status;
        status.createStatus(expected.points);
        EXPECT_EQ(status.get_Level_status(), expected.tier);
        EXPECT_EQ(status.shownTier(), expected.shownTier);
        EXPECT_EQ(status.getCoinPackages(), expected.coinPacks);
        EXPECT_EQ(status.getSRPoints(), expected.vipPoints);
        EXPECT_EQ(status.getTimeBonus(), expected.timeBonus);
        EXPECT_EQ(status.getFreeSpinsBet(), expected.freeSpinsBet);
    }
}

TEST(StatusManager, PointsAreAddedWholeUntilTierFour) {
    StatusManager status;
    status.createStatus(249'000);
    status.plus_status(8'000);
    EXPECT_EQ(status.get_status(), 257'000);
    // 257,000 is past the 250,000 of tier 4, so this addition leaves the total alone.
    status.plus_status(8'000);
    EXPECT_EQ(status.get_status(), 257'000);
}

TEST(StatusManager, AHugeAdditionDoesNotWrapRound) {
    StatusManager status;
    status.createStatus(600);
    // 600 more than the largest int overflows, and a negative total would read as tier 0.
    status.plus_status(std::numeric_limits<int>::max());
    EXPECT_EQ(status.get_Level_status(), 5);
}

} // namespace
} // namespace slots
