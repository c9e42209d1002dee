// Machine 10's bonus game: the ropes by the waterfall. An anvil, a brick or a coconut may come down on the monkey or on
// its helmet; the super game offers two chests.
#pragma once

#include "bonus/RopeBonus.h"

namespace slots {

class ZandrelBonus final : public RopeBonus {
public:
    ZandrelBonus();

private:
    void buildCharacter() override;
    void showPick(Outcome outcome) override;
    void buildSuperGame() override;
    void showSuperPick(bool won) override;

    void dropBanana();
    /// The weight lands at this multiple of the monkey's height on the screen.
    void dropWeight(float landing, float dustSeconds);
    void animMonkeyGem();
    void animMonkeyLose();
    void animChestWin();
    void animChestLose();
    void animMonkeySuperWin();
    void animMonkeySuperLose();
    void animWinSuperEnd();
};

} // namespace slots
