// The rules of a spin as plain functions: what the reels show, which runs the paylines hold and what they pay.
#pragma once

#include "cabinet/SymbolGrid.h"
#include "foundation/Coins.h"

#include <cstdint>
#include <vector>

namespace slots {

struct KorobkaSettings;

/// One stop position for each reel.
using ReelStops = std::array<std::size_t, kReels>;
/// The symbols on one payline, in the order in which they are read.
using LineSymbols = std::array<int, kReels>;

/// Equal symbols from one end of a payline.
struct Run {
    int symbol = 0;
    int length = 0;

    friend constexpr bool operator==(Run, Run) = default;
};

/// The one run that a payline pays for.
struct LineWin {
    /// From 0.
    int line = 0;
    Run run;
    /// Whether the run starts on the last reel instead of the first.
    bool fromRight = false;
    /// The prize is this many bets per line.
    int multiplier = 0;

    friend constexpr bool operator==(LineWin, LineWin) = default;
};

/// The special symbols anywhere on the grid.
struct SymbolCounts {
    int scatters = 0;
    int bonus = 0;
    int secondBonus = 0;
    int gems = 0;
};

struct Triggers {
    bool freeSpins = false;
    bool bonus = false;
    bool secondBonus = false;

    [[nodiscard]] constexpr bool any() const { return freeSpins || bonus || secondBonus; }
};

/// The machine on which two second-bonus symbols already count: they earn a key.
inline constexpr int kKeyMachine = 3;
/// How many symbols open a bonus game or award free spins.
inline constexpr int kTriggerCount = 3;

} // namespace slots
