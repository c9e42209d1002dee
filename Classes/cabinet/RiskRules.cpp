/*
 * Holds the chances and the outcome of the risk game without any display; all randomness comes in
 * through the draw function. The dealer's card is drawn first, then the picked card, then the
 * rest, since each step must avoid the cards before it.
 */
#include "cabinet/RiskRules.h"

#include <algorithm>

namespace slots::risk {
namespace {

constexpr int kLowestHighRank = 5;

int below(int count, const Draw& draw) {
    return static_cast<int>(draw() % static_cast<std::uint32_t>(count));
}

/// The dealer's rank.
int random_dealer(const Draw& draw) {
    const bool wholeDeck = below(2, draw) == 1;
    // Ranks 0 to 4 come up with a chance of 1/26 each, ranks 5 to 12 with 1/26 + 1/16, about 10%.
    return wholeDeck ? below(kRanks, draw) : kLowestHighRank + below(kRanks - kLowestHighRank, draw);
}

} // namespace

Card drawDealerCard(const Draw& draw) {
    return {random_dealer(draw), below(kSuits, draw)};
}

Card drawPlayerCard(Card dealer, const Draw& draw) {
    Card card{below(kJoker + 1, draw), below(kSuits, draw)};
    // Only the suit is drawn again, so an equal rank stays and can tie.
    while (card == dealer)
        card.suit = below(kSuits, draw);
    return card;
}

std::array<Card, kPlayerCards - 1> drawOtherCards(Card dealer, Card player, const Draw& draw) {
    std::array<Card, kPlayerCards - 1> others;
    for (auto card = others.begin(); card != others.end(); ++card) {
        // The search covers the cards before this one and returns `card` itself when none matches.
        do
            *card = {below(kRanks, draw), below(kSuits, draw)};
        while (*card == dealer || *card == player || std::find(others.begin(), card, *card) != card);
    }
    return others;
}

Result judge(Card dealer, Card player) {
    if (player.rank == dealer.rank)
        return Result::Tie;
    return player.rank > dealer.rank ? Result::Win : Result::Loss;
}

Coins amountAfter(Result result, Coins amount) {
    if (result == Result::Loss)
        return 0;
    return result == Result::Win ? amount * 2 : amount;
}

} // namespace slots::risk
