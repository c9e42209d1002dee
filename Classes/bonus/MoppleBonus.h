// Machine 14's bonus game. A grandmother opens five ovens, finding a dish or only smoke; in the super game she looks
// behind one of two bushes for her runaway bun, and may meet the wolf.
#pragma once

#include "bonus/PickBonus.h"

namespace slots {

class MoppleBonus final : public PickBonus {
public:
    MoppleBonus();

private:
    void buildObjects() override;
    void buildCharacter() override;
    void showPick(Outcome outcome) override;
    void buildSuperGame() override;
    void showSuperPick(bool won) override;

    void animMoppleGem();
    void animMoppleLose();
    void animCreateLabel();
    /// The grandmother waits for the next pick.
    void MoppleStade();
    void animChestWin();
    void animWinSuperEnd();
    void animChestLose();

    Handle<Sprite> grandmother_;
};

} // namespace slots
