// The level curve as plain functions.
#pragma once

#include "foundation/Coins.h"

namespace slots {

struct LevelProgress {
    int level = 1;
    /// Gathered within the level.
    Coins experience;

    friend constexpr bool operator==(LevelProgress, LevelProgress) = default;
};

[[nodiscard]] Coins experienceToLeave(int level);
[[nodiscard]] Coins rewardForReaching(int level);
/// Rises by one level at most; what is left over stays as experience of the new level.
[[nodiscard]] LevelProgress afterGaining(LevelProgress progress, Coins experience);

} // namespace slots
