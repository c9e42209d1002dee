// The definition of one machine ("korobka", a box): its lines, bets, pays and reel strips, parsed from its settings.
#pragma once

#include "foundation/Coins.h"
#include "foundation/Configuration.h"

#include <array>
#include <vector>

namespace slots {

/// The shape of every machine. Row 0 is the bottom row.
inline constexpr int kReelCount = 5;
inline constexpr int kRowCount = 3;
inline constexpr int kStripSetCount = 2;
/// The fewest scatters or bonus symbols that count.
inline constexpr int kFewestTriggers = 3;

/// The codes of the special symbols. Ordinary ones run from 1 to the machine's symbol count, but a strip may hold any
/// code at all.
namespace symbol {
inline constexpr int kWild = 33;
/// It has no meaning of its own, but ends a run.
inline constexpr int kBlank = 44;
inline constexpr int kGem = 55;
inline constexpr int kScatter = 66;
inline constexpr int kSecondBonus = 76;
inline constexpr int kBonus = 77;
} // namespace symbol

/// The row that a payline crosses on each reel.
using LinePattern = std::array<int, kReelCount>;
/// Entry n - 1 multiplies the bet per line for a run of n symbols; none is negative.
using PayRow = std::array<int, kReelCount>;
/// Row s - 1 is the pays of symbol s. The last row is the wild's.
using SymbolWinTable = std::vector<PayRow>;
/// One strip of symbol codes for each reel, none of them empty.
using StripSet = std::array<std::vector<int>, kReelCount>;

struct KorobkaSettings {
    /// At least one.
    std::vector<LinePattern> lines;
    /// The machine's own bets per line. Empty when it uses the global ladder.
    std::vector<Coins> bets;
    int symbolCount = 0;
    /// Entry s - 1 is the shortest paying run of symbol s, at least 1. The last entry is the wild's.
    std::vector<int> minimumRuns;
    SymbolWinTable payTable;
    /// Free games for 3, 4 and 5 scatters.
    std::array<int, 3> scatterAwards{};
    std::array<StripSet, kStripSetCount> strips;
    /// The bonus game's parameters for 3, 4 and 5 bonus symbols. Only that game knows how long they must be.
    std::array<std::vector<int>, 3> bonusLists;

    /// The list for a game started by this many symbols; more than five count as five.
    [[nodiscard]] const std::vector<int>& bonusList(int symbols) const;

    bool operator==(const KorobkaSettings&) const = default;
};

/// Throws RefusedSetting.
[[nodiscard]] KorobkaSettings parseMachine(int machine, const SettingReader& read);
/// The definition of a fresh installation, for a machine from 1 to 17.
[[nodiscard]] KorobkaSettings firstRunMachine(int machine);

} // namespace slots
