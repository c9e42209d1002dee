/*
 * Checks the wheel's odds, the angles it turns through and the place on the ring of each
 * multiplier in two tables.
 */
#include "lobby/WheelRules.h"

#include "lobby/StatusTierTable.h"
#include "lobby/WheelProducts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace slots {
namespace {

TEST(WheelRules, FourPrizesAreTwiceAsLikelyAsTheOthers) {
    std::map<std::int64_t, int> chances;
    for (int sector = 0; sector < kDrawnSectors; ++sector)
        ++chances[WheelSpin{.sector = sector, .multiplier = 10}.prize().value()];
    // The counts add up to the 12 sectors drawn, of which 1500, 3000, 4500 and 15000 have two
    // each.
    const std::map<std::int64_t, int> expected{{500, 1},  {1500, 2}, {3000, 2}, {4500, 2},
                                               {6000, 1}, {7500, 1}, {9000, 1}, {15000, 2}};
    EXPECT_EQ(chances, expected);
}

TEST(WheelRules, ASpinIsSixTurnsAndTheWayToItsSector) {
    EXPECT_EQ(turnToSector(0, 3), 2227.5f);
    // This is 6 * 360 + 112.5 - 67: the start counts in whole degrees, so the stop is half a
    // degree off.
    EXPECT_EQ(turnToSector(2227.5f, 5), 2205.5f);
}

TEST(WheelRules, TheWheelDoesNotDriftOverManySpins) {
    float rotation = 0;
    for (int spin = 0; spin < 1000; ++spin) {
        const int sector = (spin * spin + spin / 7) % kDrawnSectors;
        rotation += turnToSector(rotation, sector);
        // Each turn is worked out from the summed rotation, so the rounding of one spin must not
        // add to that of the next.
        ASSERT_NEAR(std::fmod(rotation, 360.0f), 22.5f * static_cast<float>(sector), 1) << "spin " << spin;
    }
}

TEST(WheelRules, EveryMultiplierThatIsPaidHasItsPlaceOnTheRing) {
    const std::map<int, float> angles{{2, 180}, {10, 90}, {50, 270}, {250, 0}};
    // at() throws for a multiplier that the map lacks, so a new value in the table fails here.
    for (const int multiplier : StatusTierTable::kTimeBonus)
        EXPECT_EQ(ringAngle(multiplier), angles.at(multiplier));
    for (const WheelProduct& product : kWheelProducts)
        EXPECT_EQ(ringAngle(product.multiplier), angles.at(product.multiplier));
}

} // namespace
} // namespace slots
