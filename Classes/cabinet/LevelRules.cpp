/*
 * Computes the experience each level needs, the reward for reaching it and the step from one level
 * to the next, without keeping any state.
 */
#include "cabinet/LevelRules.h"

#include <array>

namespace slots {
namespace {

struct Stretch {
    int firstLevel;
    int factor;
};
// Must stay in ascending order, because the last matching stretch wins. Level 4 needs 5 * 5 * 1800
// = 45000.
constexpr std::array<Stretch, 4> kCurve{{{1, 600}, {4, 1800}, {9, 3600}, {14, 7200}}};
constexpr int kRewardPerLevel = 800;

} // namespace

Coins experienceToLeave(int level) {
    int factor = kCurve.front().factor;
    for (const Stretch& stretch : kCurve) {
        if (level >= stretch.firstLevel)
            factor = stretch.factor;
    }
    const Coins next = Coins(level) + 1;
    return next * next * factor;
}

Coins rewardForReaching(int level) {
    return Coins(level) * kRewardPerLevel;
}

LevelProgress afterGaining(LevelProgress progress, Coins experience) {
    const Coins gathered = progress.experience + experience;
    const Coins required = experienceToLeave(progress.level);
    // At most one level is gained per call, and the surplus is kept: 2300 + 300 at level 1, which
    // needs 2400, gives level 2 with 200. The second test keeps level + 1 from overflowing.
    if (gathered < required || progress.level == std::numeric_limits<int>::max())
        return {progress.level, gathered};
    return {progress.level + 1, gathered - required};
}

} // namespace slots
