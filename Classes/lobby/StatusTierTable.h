// The VIP tiers: the points that each needs and what it gives.
#pragma once

#include <algorithm>
#include <array>

namespace slots {

struct StatusTierTable {
    /// One entry for each of the tiers 0 to 4.
    using Column = std::array<int, 5>;

    /// The points needed to enter the tiers 1 to 5.
    static constexpr Column kThresholds{600, 7'500, 55'000, 250'000, 10'000'000};

    static constexpr Column kCoinPackages{1, 2, 5, 10, 10};
    static constexpr Column kVipPoints{1, 2, 3, 4, 4};
    static constexpr Column kFreeCoinGift{100, 200, 300, 500, 1'000};
    static constexpr Column kDailyGift{100, 1'500, 3'000, 6'000, 12'500};
    static constexpr Column kTimeBonus{2, 10, 50, 250, 250};
    static constexpr Column kFreeSpinsBet{1, 5, 25, 100, 200};

    /// The last tier with a name and art of its own; those above it look the same.
    static constexpr int kPlatinum = 3;
    /// The last tier with entries of its own. From here on no more points are earned.
    static constexpr int kLastListed = 4;

    [[nodiscard]] static constexpr int tierFor(int points) {
        return static_cast<int>(std::ranges::count_if(kThresholds, [points](int needed) { return points >= needed; }));
    }
    [[nodiscard]] static constexpr int entry(const Column& column, int tier) {
        return column.at(static_cast<std::size_t>(std::min(tier, kLastListed)));
    }
};

} // namespace slots
