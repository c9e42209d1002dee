// Machine 13's bonus game. A sailor rows to one of five fins, which is a dolphin or a shark; in the super game he pulls
// down one of two joints of meat, which may be the bait of a snare. "Razoruvo" is the established name of a pick's
// show.
#pragma once

#include "bonus/PickBonus.h"

namespace slots {

class BrisoltBonus final : public PickBonus {
public:
    BrisoltBonus();

private:
    void buildObjects() override;
    void buildCharacter() override;
    void showPick(Outcome outcome) override;
    void buildSuperGame() override;
    void showSuperPick(bool won) override;
    [[nodiscard]] bool covers(int index, Vec2 point) const override;

    void animRazoruvoGem();
    void animRazoruvoTwoChance();
    void animRazoruvoLose();
    /// The shark rises at the chosen fin and frightens the sailor, who then goes on with `ending`.
    void meetShark(Action ending);
    void animCreateLabel();
    /// The sailor waits for the next pick.
    void razoruvoStade();

    void animChestWin();
    void animWinSuperEnd();
    void animChestLose();
    void animRazoruvoSuperLose();

    Handle<Sprite> sailor_;
    /// One for each fin.
    std::vector<Handle<Sprite>> arrows_;
};

} // namespace slots
