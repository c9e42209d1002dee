// The rules of the stake as plain functions: which bets a level unlocks, how the buttons step, and what a balance
// can still afford.
#pragma once

#include "foundation/LobbyTables.h"

#include <optional>
#include <span>
#include <vector>

namespace slots {

/// From this total bet on, some bonus games give an extra life.
inline constexpr Coins kBetForExtraLife = 76;

struct Stake {
    /// In the list of bets, from 1.
    int betPosition = 1;
    int lines = 1;

    friend constexpr bool operator==(Stake, Stake) = default;
};

/// The leading bets of the ladder that this level has unlocked. The first bet is always offered.
[[nodiscard]] std::vector<Coins> unlockedBets(std::span<const LadderBet> ladder, int level);
/// The last bet of the ladder that unlocks at exactly this level, or 0.
[[nodiscard]] Coins betUnlockedAt(std::span<const LadderBet> ladder, int level);

/// Steps a position from 1 to `count`. Past either end it starts again from the other.
[[nodiscard]] int stepAround(int position, int step, int count);

/// The highest bet that the balance covers on these lines, or else the lowest bet on as many lines as it covers.
[[nodiscard]] std::optional<Stake> affordableStake(Coins balance, std::span<const Coins> bets, int lines);

} // namespace slots
