// Draws the outcome of a spin: one stop on each strip of the set that the player's schedule chooses.
#pragma once

#include "cabinet/SpinRules.h"
#include "foundation/Prelude.h"

namespace slots {

class RandomSymbol : public Node {
public:
    explicit RandomSymbol(const KorobkaSettings& definition) : definition_(definition) {}

    /// The symbol of the next cell, row by row. Asking for the first cell draws a new outcome.
    [[nodiscard]] int random_symbol2();

private:
    void drawOutcome();
    /// Moves the stored position on in the "balance" schedule. Only a new player's first spin uses entry 0.
    static void setBalance2(int position, int scheduleLength);

    const KorobkaSettings& definition_;
    SymbolGrid cells_{};
    int nextCell_ = 0;
};

} // namespace slots
