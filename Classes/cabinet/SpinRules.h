// The rules of a spin as plain functions: what the reels show, which runs the paylines hold and what they pay.
#pragma once

#include "foundation/KorobkaSettings.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace slots {

/// Symbol codes as [row][reel]. Row 0 is the bottom row, reel 0 the leftmost.
using SymbolGrid = std::array<std::array<int, kReelCount>, kRowCount>;
/// One stop position for each reel.
using ReelStops = std::array<std::size_t, kReelCount>;
/// The symbols on one payline, in the order in which they are read.
using LineSymbols = std::array<int, kReelCount>;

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
/// This many keys make the super key.
inline constexpr int kMostKeys = 9;
/// Exactly this many gems are celebrated.
inline constexpr int kCelebratedGems = 3;

/// Each reel shows its stop in the middle row, the strip's next symbol above it and the previous one below.
[[nodiscard]] SymbolGrid gridAtStops(const StripSet& strips, const ReelStops& stops);

/// The run at the start of a line. Wilds join a run of any ordinary symbol but the top one, except that enough leading
/// wilds make a run of their own.
[[nodiscard]] Run scanRun(const LineSymbols& symbols, const KorobkaSettings& machine);
/// Fills `wins` with the better run of each of the first `lines` lines; a tie goes to the left.
void findLineWins(const SymbolGrid& grid, const KorobkaSettings& machine, int lines, std::vector<LineWin>& wins);
[[nodiscard]] Coins totalWin(std::span<const LineWin> wins, Coins betPerLine);
/// For the boosts 1 to 4; any other leaves a win as it is.
[[nodiscard]] int boostMultiplier(int boost);

[[nodiscard]] SymbolCounts countSymbols(const SymbolGrid& grid);
[[nodiscard]] Triggers findTriggers(const SymbolCounts& counts, int machine);
[[nodiscard]] int freeSpinsAwarded(const SymbolCounts& counts, const KorobkaSettings& machine);

} // namespace slots
