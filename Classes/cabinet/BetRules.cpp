/*
 * Works out stakes from the values passed in, and keeps no state.
 */
#include "cabinet/BetRules.h"

namespace slots {

std::vector<Coins> unlockedBets(std::span<const LadderBet> ladder, int level) {
    std::vector<Coins> bets;
    for (const LadderBet& rung : ladder) {
        // Reaching the last rung's level unlocks the whole ladder, even if a rung in between asks
        // for more.
        const bool unlocked = level >= rung.unlockLevel || level >= ladder.back().unlockLevel;
        if (!unlocked && !bets.empty())
            break;
        bets.push_back(rung.bet);
    }
    return bets;
}

Coins betUnlockedAt(std::span<const LadderBet> ladder, int level) {
    Coins bet;
    for (const LadderBet& rung : ladder) {
        if (rung.unlockLevel == level)
            bet = rung.bet;
    }
    return bet;
}

int stepAround(int position, int step, int count) {
    // A larger step does not carry over the end: from 4, a step of 3 with a count of 5 gives 1.
    const int next = position + step;
    if (next < 1)
        return count;
    return next > count ? 1 : next;
}

// Fewer lines are tried only when the lowest bet is too dear on all of them. With bets 1 and 5, 20
// lines and a balance of 12, the result is bet 1 on 12 lines.
std::optional<Stake> affordableStake(Coins balance, std::span<const Coins> bets, int lines) {
    for (std::size_t position = bets.size(); position >= 1; --position) {
        if (bets[position - 1] * lines <= balance)
            return Stake{.betPosition = static_cast<int>(position), .lines = lines};
    }
    for (int fewer = lines - 1; fewer >= 1; --fewer) {
        if (bets.front() * fewer <= balance)
            return Stake{.betPosition = 1, .lines = fewer};
    }
    return std::nullopt;
}

} // namespace slots
