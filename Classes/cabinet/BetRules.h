// The rules of the stake as plain functions: which bets a level unlocks, how the buttons step, and what a balance
// can still afford.
#pragma once

#include "foundation/Coins.h"

#include <optional>
#include <span>
#include <vector>

namespace slots {

struct Stake {
    /// In the list of bets, from 1.
    int betPosition = 1;
    int lines = 1;

    friend constexpr bool operator==(Stake, Stake) = default;
};

} // namespace slots
