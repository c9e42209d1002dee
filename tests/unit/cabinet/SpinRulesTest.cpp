/*
 * Pins how a stopped machine is judged: reading symbols off the strips, finding runs from both
 * ends of a line, paying them and counting trigger symbols. Machines come from firstRunMachine,
 * and some tests then change their pay rows. findLineWins fills a list that the caller owns, and
 * totalWin adds up such a list.
 */
#include "cabinet/SpinRules.h"

#include <gmock/gmock.h>

namespace slots {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int W = symbol::kWild;
constexpr int S = symbol::kScatter;
constexpr int B = symbol::kBonus;
constexpr int G = symbol::kGem;

/// What line 1, the middle row, pays for these symbols.
std::vector<LineWin> winsOf(const LineSymbols& middleRow, const KorobkaSettings& machine) {
    std::vector<LineWin> wins;
    findLineWins({LineSymbols{}, middleRow, LineSymbols{}}, machine, 1, wins);
    return wins;
}

TEST(SpinRules, StripsAreRingsThatAreReadUpwards) {
    // The stop names the middle row; the symbol before it lands above and the one after it below,
    // wrapping round. Stop 3 on 1, 2, 3, 4 shows 3, 4, 1 from the top.
    const StripSet strips{{{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, {5}, {6, 7}}};
    const SymbolGrid expected{{{4, 1, 3, 5, 7}, {1, 2, 4, 5, 6}, {2, 3, 1, 5, 7}}};
    EXPECT_EQ(gridAtStops(strips, {0, 1, 3, 0, 0}), expected);
}

TEST(SpinRules, WildsJoinOrdinaryRunsOnly) {
    const KorobkaSettings machine = firstRunMachine(1);
    // Runs are read from the left. Two wilds ahead of 5 count as 5, but three stay a run of wilds;
    // 7 and the bonus take no wilds in, and a scatter or gem ends the run. Run is qualified
    // because plain Run would name a member of testing::Test here.
    const std::vector<std::pair<LineSymbols, slots::Run>> cases{
        {{W, W, 5, 5, 6}, {5, 4}}, {{W, W, 5, 5, 5}, {5, 5}}, {{W, W, W, 5, 5}, {W, 3}}, {{W, W, W, W, W}, {W, 5}},
        {{2, W, W, 2, W}, {2, 5}}, {{2, 3, W, 2, 2}, {2, 1}}, {{7, W, 7, 7, 7}, {7, 1}}, {{W, 7, 7, 7, 7}, {W, 1}},
        {{5, 5, S, W, 5}, {5, 2}}, {{W, W, G, W, W}, {W, 2}}, {{B, B, W, B, B}, {B, 2}},
    };
    for (const auto& [symbols, run] : cases)
        EXPECT_EQ(scanRun(symbols, machine), run) << testing::PrintToString(symbols);
}

TEST(SpinRules, ALinePaysOnceForItsBetterRun) {
    KorobkaSettings machine = firstRunMachine(1);
    EXPECT_THAT(winsOf({1, 1, 1, 1, 1}, machine), ElementsAre(LineWin{0, {1, 5}, false, 10}));
    // The third field is true for a run that starts at the right end. The wild serves both sides,
    // and the better run is kept.
    EXPECT_THAT(winsOf({1, 1, W, 4, 4}, machine), ElementsAre(LineWin{0, {4, 3}, true, 10}));
    EXPECT_THAT(winsOf({4, 4, W, 1, 1}, machine), ElementsAre(LineWin{0, {4, 3}, false, 10}));
    EXPECT_THAT(winsOf({S, S, 2, 2, 2}, machine), ElementsAre(LineWin{0, {2, 3}, true, 3}));
    EXPECT_THAT(winsOf({1, 2, 2, 2, 1}, machine), IsEmpty());

    machine.minimumRuns[6] = 2;
    // Row 6 belongs to symbol 7 and column 1 to a run of two. Both runs now pay 5, and on a tie
    // the left one wins.
    machine.payTable[6][1] = machine.payTable[2][2];
    EXPECT_THAT(winsOf({7, 7, 3, 3, 3}, machine), ElementsAre(LineWin{0, {7, 2}, false, 5}));
}

TEST(SpinRules, ARunWithNoRowPaysNothingAndDisplacesNothing) {
    KorobkaSettings machine = firstRunMachine(15);
    EXPECT_THAT(winsOf({8, 8, 8, 1, 2}, machine), ElementsAre(LineWin{0, {8, 3}, false, 100}));

    machine.minimumRuns[0] = 2;
    machine.payTable[0][1] = 1;
    // None of these codes has a pay row here, so three of them must neither pay nor hide the pair
    // of 1s at the other end.
    for (const int code : {9, 0, -1, symbol::kBlank, G, S, B, symbol::kSecondBonus}) {
        EXPECT_THAT(winsOf({code, code, code, 1, 1}, machine), ElementsAre(LineWin{0, {1, 2}, true, 1})) << code;
        EXPECT_THAT(winsOf({1, 1, code, code, code}, machine), ElementsAre(LineWin{0, {1, 2}, false, 1})) << code;
    }
}

TEST(SpinRules, OnlyActiveLinesPay) {
    const SymbolGrid vee{{{1, 2, 6, 2, 1}, {3, 6, 4, 6, 3}, {6, 5, 1, 5, 6}}};
    std::vector<LineWin> wins;
    findLineWins(vee, firstRunMachine(1), 4, wins);
    EXPECT_THAT(wins, ElementsAre(LineWin{3, {6, 5}, false, 500}));
    // The list still holds the win from the call before, so findLineWins has to empty it first.
    findLineWins(vee, firstRunMachine(1), 3, wins);
    EXPECT_THAT(wins, IsEmpty());
}

TEST(SpinRules, WinsAreExactAndSaturate) {
    const std::vector<LineWin> wins{{.run = {}, .multiplier = 5000}, {.run = {}, .multiplier = 1}};
    // The bet is 2^24 + 1, which a float cannot hold: 16,777,217 * 5,001 = 83,902,862,217.
    EXPECT_EQ(totalWin(wins, 16'777'217), Coins(83'902'862'217));
    EXPECT_EQ(totalWin(wins, Coins::most().value() / 2), Coins::most());
}

TEST(SpinRules, TriggersNeedTheirCounts) {
    const KorobkaSettings machine = firstRunMachine(7);
    // Only 3, 4 or 5 scatters give an award; 6 give none, whereas 6 bonus symbols do trigger.
    for (const auto& [scatters, award] : {std::pair{2, 0}, {3, 7}, {4, 10}, {5, 15}, {6, 0}}) {
        EXPECT_EQ(freeSpinsAwarded({.scatters = scatters}, machine), award);
        EXPECT_EQ(findTriggers({.scatters = scatters}, 7).freeSpins, award > 0);
    }
    EXPECT_FALSE(findTriggers({.bonus = 2, .secondBonus = 2}, 11).any());
    EXPECT_TRUE(findTriggers({.bonus = 6}, 11).bonus);
    EXPECT_TRUE(findTriggers({.secondBonus = 3}, 11).secondBonus);
    EXPECT_TRUE(findTriggers({.secondBonus = 2}, kKeyMachine).secondBonus);
}

} // namespace
} // namespace slots
