/*
 * Checks the card draws and the verdict of the risk game against scripted random numbers. The draw
 * tests hand Script::draw() to the rules in place of a random source. Since a Script with values
 * left over fails the test, the lists pin how many values a draw takes as well as the card that
 * comes out.
 */
#include "cabinet/RiskRules.h"

#include <gmock/gmock.h>

#include <deque>

namespace slots::risk {
namespace {

using testing::ElementsAre;

/// Hands out these values, and fails the test unless exactly these are drawn.
class Script {
public:
    Script(std::initializer_list<std::uint32_t> values) : values_(values) {}
    // The function from draw() points to this object, so the object must stay where it is. A
    // temporary Script lasts until the full expression ends, which covers the call that draws from
    // it.
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;
    ~Script() { EXPECT_THAT(values_, testing::IsEmpty()); }

    Draw draw() {
        return [this] {
            const std::uint32_t value = values_.at(0);
            values_.pop_front();
            return value;
        };
    }

private:
    std::deque<std::uint32_t> values_;
};

TEST(RiskRules, TheDealerLeansTowardsHighCardsAndNeverHoldsTheJoker) {
    // 104 values go evenly into both the 13 ranks and the 8 high ones.
    std::array<int, kJoker + 1> seen{};
    // One coin spreads the 104 values over 13 ranks, 8 each; the other spreads them over ranks 5
    // to 12, 13 each. Those ranks therefore reach 8 + 13 = 21.
    for (const std::uint32_t coin : {0U, 1U}) {
        for (std::uint32_t value = 0; value < 104; ++value)
            ++seen.at(static_cast<std::size_t>(drawDealerCard(Script{coin, value, 0}.draw()).rank));
    }
    EXPECT_THAT(seen, ElementsAre(8, 8, 8, 8, 8, 21, 21, 21, 21, 21, 21, 21, 21, 0));
}

TEST(RiskRules, LargeRandomValuesAreNotTakenAsNegative) {
    constexpr std::uint32_t kLargest = 0xffffffff;
    // 4,294,967,295 leaves 8 when divided by 13 and 3 when divided by 4; taken as a signed -1 it
    // would leave a negative rank.
    EXPECT_EQ(drawDealerCard(Script{kLargest, kLargest, kLargest}.draw()), (Card{8, 3}));
    EXPECT_EQ(drawPlayerCard({}, Script{kLargest, kLargest}.draw()), (Card{3, 3}));
}

TEST(RiskRules, ThePlayerMayDrawTheJokerButNotTheDealersCard) {
    const Card dealer{7, 2};
    EXPECT_EQ(drawPlayerCard(dealer, Script{13, 2}.draw()), (Card{kJoker, 2}));
    EXPECT_EQ(drawPlayerCard(dealer, Script{7, 2, 6, 1}.draw()), (Card{7, 1}));
}

TEST(RiskRules, TheOtherCardsRepeatNoCardOfTheStep) {
    // These cards include no joker, so 13 wraps to rank 0 and gives the first card. The pairs 0, 0
    // and 7, 3 are passed over when they come again.
    Script script{7, 2, /* the player's */ 9, 0, 13, 0, /* the one just drawn */ 0, 0, 7, 3, 0, 0, 7, 3, 12, 1};
    EXPECT_THAT(drawOtherCards({7, 2}, {9, 0}, script.draw()), ElementsAre(Card{0, 0}, Card{7, 3}, Card{12, 1}));
}

TEST(RiskRules, OnlyTheRankDecidesAndTheAmountSaturates) {
    const auto play = [](Card dealer, Card player, Coins amount) { return amountAfter(judge(dealer, player), amount); };
    EXPECT_EQ(play({5, 3}, {6, 0}, 100), 200);
    EXPECT_EQ(play({5, 0}, {5, 3}, 100), 100);
    EXPECT_EQ(play({5, 0}, {4, 3}, 100), 0);
    EXPECT_EQ(play({12, 3}, {kJoker, 0}, 2'000'000'000), 4'000'000'000);
    EXPECT_EQ(play({0, 0}, {1, 0}, Coins::most() - 1), Coins::most());
}

} // namespace
} // namespace slots::risk
