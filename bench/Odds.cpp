/*
 * Goes through each combination of reel stops on a machine's first strip set and adds up what the
 * cabinet's own rules give for it, so the totals are exact counts and not samples. `odds` chooses
 * the machines, `playEveryCombination` evaluates the grids, and `nextStops` moves on to the next
 * combination. The same pass is timed, so one run gives both the odds and the speed of the rules.
 */
#include "Benchmarks.h"
#include "Timing.h"
#include "cabinet/SpinRules.h"
#include "foundation/Machines.h"

#include <cinttypes>
#include <cstdio>
#include <numeric>

namespace bench {
namespace {

using namespace slots;

struct Odds {
    std::int64_t combinations = 0;
    Coins wins;
    std::int64_t bonusTriggers = 0;
};

/// Counts like an odometer. False once every combination has been seen.
bool nextStops(ReelStops& stops, const StripSet& strips) {
    // Reel 0 turns fastest. With two strips of 3 and 2 symbols the stops go 00, 10, 20, 01, 11,
    // 21, then fall back to 00 with the result false.
    for (std::size_t reel = 0; reel < stops.size(); ++reel) {
        if (++stops[reel] < strips[reel].size())
            return true;
        stops[reel] = 0;
    }
    return false;
}

/// Every line at a bet of 1, on the first-run strips.
Odds playEveryCombination(int machine) {
    const KorobkaSettings definition = firstRunMachine(machine);
    const StripSet& strips = definition.strips.front();
    const int lines = static_cast<int>(definition.lines.size());

    Odds odds;
    ReelStops stops{};
    std::vector<LineWin> wins;
    // All stops at zero is a combination too, so it is played before the first advance.
    do {
        const SymbolGrid grid = gridAtStops(strips, stops);
        findLineWins(grid, definition, lines, wins);
        ++odds.combinations;
        odds.wins += totalWin(wins, 1);
        odds.bonusTriggers += findTriggers(countSymbols(grid), machine).bonus ? 1 : 0;
    } while (nextStops(stops, strips));
    return odds;
}

} // namespace

void odds(Arguments arguments) {
    std::vector<int> machines;
    for (std::size_t index = 0; index < arguments.size(); ++index)
        machines.push_back(countArgument(arguments, index));
    if (machines.empty()) {
        machines.resize(kMachineCount);
        std::iota(machines.begin(), machines.end(), 1);
    }

    for (const int machine : machines) {
        // `countArgument` has only ruled out numbers below one; the upper end is checked here,
        // after the machines before it have been printed.
        if (!isMachine(machine))
            throw std::runtime_error("no such machine");
        Odds found;
        const double milliseconds = millisecondsOf([&] { found = playEveryCombination(machine); });
        // Combinations per millisecond, divided by 1000, are millions per second: 3,000,000 in
        // 1500 ms give 2.0.
        std::printf("machine=%d combinations=%" PRId64 " wins=%" PRId64 " bonus_triggers=%" PRId64
                    " million_spins_per_second=%.1f\n",
                    machine, found.combinations, found.wins.value(), found.bonusTriggers,
                    static_cast<double>(found.combinations) / milliseconds / 1000);
    }
}

} // namespace bench
