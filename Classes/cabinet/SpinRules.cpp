/*
 * Works out a spin from its stops without keeping any state. The stops give the grid, each played
 * line of the grid is read from both ends for its better win, and the wins add up to coins.
 * Separately, the symbols are counted wherever they lie, and the counts decide the bonus games and
 * free spins.
 */
#include "cabinet/SpinRules.h"

#include <optional>

namespace slots {
namespace {

constexpr bool isSpecial(int code) {
    return code == symbol::kBlank || code == symbol::kGem || code == symbol::kScatter || code == symbol::kSecondBonus ||
           code == symbol::kBonus;
}

/// A wild stands in for ordinary symbols only.
enum class SymbolClass { Ordinary, Top, Special };

SymbolClass getBigSymbol(int code, const KorobkaSettings& machine) {
    if (code == symbol::kWild || isSpecial(code))
        return SymbolClass::Special;
    return code == machine.symbolCount ? SymbolClass::Top : SymbolClass::Ordinary;
}

/// Nothing for a run that is too short or has no row in the pay table. The code after the top symbol shares the
/// wild's row.
std::optional<int> multiplierOf(Run run, const KorobkaSettings& machine) {
    // Rows are numbered from 1 and the wild's comes last: with 9 symbols it is row 10, at index 9.
    // A run of 3 is read from column 2.
    const int rowNumber = run.symbol == symbol::kWild ? machine.symbolCount + 1 : run.symbol;
    if (isSpecial(run.symbol) || rowNumber < 1 || rowNumber > machine.symbolCount + 1)
        return std::nullopt;
    const auto row = static_cast<std::size_t>(rowNumber - 1);
    if (run.length < machine.minimumRuns[row])
        return std::nullopt;
    return machine.payTable[row][static_cast<std::size_t>(run.length - 1)];
}

constexpr bool scattersCount(int scatters) {
    return scatters >= kFewestTriggers && scatters <= kReelCount;
}

} // namespace

// A stop is the strip index shown in the middle row, and the strip is a ring. With 30 symbols,
// stop 0 shows indices 29, 0 and 1, and stop 29 shows 28, 29 and 0. Strips must not be empty, and
// each stop must lie inside its strip.
SymbolGrid gridAtStops(const StripSet& strips, const ReelStops& stops) {
    SymbolGrid grid{};
    for (std::size_t reel = 0; reel < strips.size(); ++reel) {
        const std::vector<int>& strip = strips[reel];
        const std::size_t stop = stops[reel];
        grid[0][reel] = stop == 0 ? strip.back() : strip[stop - 1];
        grid[1][reel] = strip[stop];
        grid[2][reel] = stop + 1 == strip.size() ? strip.front() : strip[stop + 1];
    }
    return grid;
}

Run scanRun(const LineSymbols& symbols, const KorobkaSettings& machine) {
    int length = 0;
    while (length < kReelCount && symbols[length] == symbol::kWild)
        ++length;
    // Leading wilds that are enough to pay on their own stay a wild run, even if the next symbol
    // would make it longer. With a minimum of 2, two wilds and three equal symbols give a wild run
    // of 2.
    if (length == kReelCount || length >= machine.minimumRuns.back())
        return {symbol::kWild, length};

    const int code = symbols[length];
    const bool wildsJoin = getBigSymbol(code, machine) == SymbolClass::Ordinary;
    if (length > 0 && !wildsJoin)
        return {symbol::kWild, length};
    // Counting goes on from the leading wilds. If two wilds do not pay alone, two wilds, two equal
    // ordinary symbols and a different one make a run of 4.
    while (length < kReelCount && (symbols[length] == code || (wildsJoin && symbols[length] == symbol::kWild)))
        ++length;
    return {code, length};
}

void findLineWins(const SymbolGrid& grid, const KorobkaSettings& machine, int lines, std::vector<LineWin>& wins) {
    wins.clear();
    for (int line = 0; line < lines; ++line) {
        const LinePattern& pattern = machine.lines[line];
        LineSymbols fromLeft{};
        LineSymbols fromRight{};
        for (int reel = 0; reel < kReelCount; ++reel)
            fromLeft[reel] = fromRight[kReelCount - 1 - reel] = grid[pattern[reel]][reel];

        const Run left = scanRun(fromLeft, machine);
        const Run right = scanRun(fromRight, machine);
        const std::optional<int> leftPay = multiplierOf(left, machine);
        const std::optional<int> rightPay = multiplierOf(right, machine);
        // A line pays once, for the better direction, and equal pays go to the left. Five of a
        // kind, which reads the same both ways, is therefore not paid twice.
        if (rightPay && (!leftPay || *leftPay < *rightPay))
            wins.push_back({.line = line, .run = right, .fromRight = true, .multiplier = *rightPay});
        else if (leftPay)
            wins.push_back({.line = line, .run = left, .fromRight = false, .multiplier = *leftPay});
    }
}

Coins totalWin(std::span<const LineWin> wins, Coins betPerLine) {
    Coins total;
    for (const LineWin& win : wins)
        total += betPerLine * win.multiplier;
    return total;
}

// A boost of 3 multiplies by 5, and one outside the list changes nothing.
int boostMultiplier(int boost) {
    constexpr std::array kMultipliers{1, 2, 3, 5, 10};
    return boost >= 0 && boost < std::ssize(kMultipliers) ? kMultipliers[boost] : 1;
}

SymbolCounts countSymbols(const SymbolGrid& grid) {
    SymbolCounts counts;
    for (const auto& row : grid) {
        for (const int code : row) {
            counts.scatters += code == symbol::kScatter ? 1 : 0;
            counts.bonus += code == symbol::kBonus ? 1 : 0;
            counts.secondBonus += code == symbol::kSecondBonus ? 1 : 0;
            counts.gems += code == symbol::kGem ? 1 : 0;
        }
    }
    return counts;
}

Triggers findTriggers(const SymbolCounts& counts, int machine) {
    // On the key machine one symbol fewer is enough, because that smaller number earns a key.
    const int fewestForSecondBonus = machine == kKeyMachine ? kFewestTriggers - 1 : kFewestTriggers;
    return {.freeSpins = scattersCount(counts.scatters),
            .bonus = counts.bonus >= kFewestTriggers,
            .secondBonus = counts.secondBonus >= fewestForSecondBonus};
}

int freeSpinsAwarded(const SymbolCounts& counts, const KorobkaSettings& machine) {
    // The awards start at the fewest scatters that count, so 3 scatters read entry 0 and 5 read
    // entry 2. The upper limit in `scattersCount` keeps larger counts from reading past them.
    return scattersCount(counts.scatters) ? machine.scatterAwards[counts.scatters - kFewestTriggers] : 0;
}

} // namespace slots
