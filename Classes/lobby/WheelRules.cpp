/*
 * Computes a spin's prize and the angles at which the wheel and its ring show it.
 */
#include "lobby/WheelRules.h"

#include <algorithm>

namespace slots {
namespace {

constexpr int kFullTurn = 360;
constexpr int kTurnsPerSpin = 6;
constexpr double kSectorAngle = double{kFullTurn} / KolesoSectorTable.size();

/// The multiplier under the pointer after each quarter turn of the ring.
constexpr std::array kRingMultipliers{250, 10, 2, 50};
constexpr float kQuarterTurn = 90;

} // namespace

Coins WheelSpin::prize() const {
    return Coins{KolesoSectorTable.at(static_cast<std::size_t>(sector))} * multiplier;
}

float turnToSector(float rotation, int sector) {
    // Taking off the present angle makes the wheel land on the sector from any position: at 405
    // degrees, sector 3 gives 2160 + 67.5 - 45 = 2182.5, and it stops at 2587.5, which is seven
    // turns and 67.5.
    return static_cast<float>(kTurnsPerSpin * kFullTurn + kSectorAngle * sector -
                              static_cast<int>(rotation) % kFullTurn);
}

float ringAngle(int multiplier) {
    const auto quarters = std::ranges::find(kRingMultipliers, multiplier) - kRingMultipliers.begin();
    return kQuarterTurn * static_cast<float>(quarters);
}

} // namespace slots
