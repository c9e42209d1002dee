// What the prize wheel ("koleso") pays, and how far its parts turn to show it. Angles are in degrees clockwise.
#pragma once

#include "foundation/Coins.h"

#include <array>

namespace slots {

/// Sector i is under the pointer when the wheel has turned by i sectors.
inline constexpr std::array<int, 16> KolesoSectorTable{150, 1500, 300, 450, 900, 600, 50, 750,
                                                       150, 1500, 300, 450, 900, 600, 50, 750};
/// The last four sectors are never drawn.
inline constexpr int kDrawnSectors = 12;

struct WheelSpin {
    int sector = 0;
    int multiplier = 0;
    /// The time bonus, as opposed to a bought spin.
    bool free = false;

    [[nodiscard]] Coins prize() const;
};

/// How far a wheel that stands at `rotation` turns: six times round, and on to the sector.
[[nodiscard]] float turnToSector(float rotation, int sector);
/// The rotation at which the outer ring has this multiplier under the pointer.
[[nodiscard]] float ringAngle(int multiplier);

} // namespace slots
