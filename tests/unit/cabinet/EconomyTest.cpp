/*
 * Pins the numbers of levelling, bet unlocking, affordable stakes and the text form of the boost
 * charms. The rules are called as free functions on plain values, except that BoostCharms is
 * filled by setData and then read back by getDataParse. No state passes from one test to another.
 */
#include "cabinet/BetRules.h"
#include "cabinet/BoostCharms.h"
#include "cabinet/LevelRules.h"

#include <gmock/gmock.h>

namespace slots {
namespace {

using testing::ElementsAre;

TEST(LevelRules, TheCurveSteepensAtLevels4And9And14) {
    // The expected values fit a factor times (level + 1) squared, with the factor going from 600
    // to 1,800, 3,600 and 7,200: level 3 gives 600 * 16 = 9,600, level 4 gives 1,800 * 25 =
    // 45,000.
    const std::vector<std::pair<int, std::int64_t>> cases{
        {1, 2'400},   {3, 9'600},    {4, 45'000},     {8, 145'800},
        {9, 360'000}, {13, 705'600}, {14, 1'620'000}, {999, 7'200'000'000},
    };
    for (const auto& [level, experience] : cases)
        EXPECT_EQ(experienceToLeave(level).value(), experience) << level;
    EXPECT_EQ(experienceToLeave(std::numeric_limits<int>::max()), Coins::most());
}

TEST(LevelRules, ASpinRaisesOneLevelAtMost) {
    EXPECT_EQ(afterGaining({1, 2300}, 99), (LevelProgress{1, 2399}));
    EXPECT_EQ(afterGaining({1, 2300}, 100), (LevelProgress{2, 0}));
    // Level 1 takes 2,400, and the other 97,600 stay as progress, though even level 3 asks for
    // only 9,600.
    EXPECT_EQ(afterGaining({1, 0}, 100'000), (LevelProgress{2, 97'600}));

    const LevelProgress top{std::numeric_limits<int>::max(), Coins::most()};
    EXPECT_EQ(afterGaining(top, 1), top);
}

TEST(BetRules, TheLadderUnlocksByLevel) {
    const std::vector<LadderBet> ladder = firstRunLobbyTables().betLadder;
    EXPECT_THAT(unlockedBets(ladder, 1), ElementsAre(1, 2));
    EXPECT_THAT(unlockedBets(ladder, 4), ElementsAre(1, 2, 5, 10, 15, 25));
    EXPECT_EQ(unlockedBets(ladder, 39).size(), 44);
    EXPECT_EQ(unlockedBets(ladder, 400).size(), 45);
    EXPECT_EQ(betUnlockedAt(ladder, 4), 25);
    EXPECT_EQ(betUnlockedAt(ladder, 41), 0);

    const std::vector<LadderBet> lateStart{{10, 5}, {20, 6}};
    EXPECT_THAT(unlockedBets(lateStart, 1), ElementsAre(10));
}

TEST(BetRules, StepsWrapAtBothEnds) {
    EXPECT_EQ(stepAround(1, -1, 9), 9);
    EXPECT_EQ(stepAround(9, 1, 9), 1);
    EXPECT_EQ(stepAround(8, 1, 9), 9);
}

TEST(BetRules, TheBetGivesWayBeforeTheLines) {
    const std::vector<Coins> bets{1, 2, 5, Coins::most()};
    // A stake holds the bet's position counted from 1, not its value: 5 * 9 = 45 fits, and 5 is
    // third. With 4 coins even 1 * 9 is too much, so the lines drop to 4.
    EXPECT_EQ(affordableStake(45, bets, 9), (Stake{3, 9}));
    EXPECT_EQ(affordableStake(44, bets, 9), (Stake{2, 9}));
    EXPECT_EQ(affordableStake(4, bets, 9), (Stake{1, 4}));
    EXPECT_EQ(affordableStake(0, bets, 9), std::nullopt);
}

TEST(BoostCharms, CountersAreWrittenBackAsTheyWereRead) {
    BoostCharms charms;
    charms.setData("1.2.3.4.5.6.7.8.9");
    EXPECT_EQ(charms.getDataParse(), ",1.2.3.4.5.6.7.8");
    charms.setData("4..5");
    // An empty field is skipped, not read as 0, and the counters left over are 0.
    EXPECT_EQ(charms.getDataParse(), ",4.5.0.0.0.0.0.0");
}

} // namespace
} // namespace slots
