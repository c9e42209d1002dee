// The cards of the risk game: how they are drawn, and what a pick does to the amount at stake.
#pragma once

#include "foundation/Coins.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace slots::risk {

inline constexpr std::size_t kPlayerCards = 4;
inline constexpr int kSuits = 4;
/// Ranks run from the two (0) to the ace (12).
inline constexpr int kRanks = 13;
/// Beats every other rank. Only the picked card can be the joker.
inline constexpr int kJoker = 13;

struct Card {
    int rank = 0;
    /// Diamonds, hearts, clubs, spades.
    int suit = 0;

    friend constexpr bool operator==(Card, Card) = default;
};

enum class Result { Win, Loss, Tie };

/// Gives a fresh random 32-bit value at each call.
using Draw = std::function<std::uint32_t()>;

/// Half the time the dealer draws from the seven upwards only.
[[nodiscard]] Card drawDealerCard(const Draw& draw);
[[nodiscard]] Card drawPlayerCard(Card dealer, const Draw& draw);
/// The cards that were not picked, different from each other and from the two in play.
[[nodiscard]] std::array<Card, kPlayerCards - 1> drawOtherCards(Card dealer, Card player, const Draw& draw);

[[nodiscard]] Result judge(Card dealer, Card player);
[[nodiscard]] Coins amountAfter(Result result, Coins amount);

} // namespace slots::risk
