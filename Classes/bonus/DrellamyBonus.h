// The bonus game of machines 1 and 9. A bear ("medved") knocks over five beehives, finding a honeycomb or a wasp
// ("osa"); in the super game he dips into one of two barrels. Each machine has its own art under the same names.
#pragma once

#include "bonus/PickBonus.h"

namespace slots {

class DrellamyBonus final : public PickBonus {
public:
    DrellamyBonus();

private:
    void buildObjects() override;
    void buildCharacter() override;
    [[nodiscard]] bool covers(int index, Vec2 point) const override;
    void showPick(Outcome outcome) override;
    void buildSuperGame() override;
    void showSuperPick(bool won) override;

    void animMedvetGem(Sprite& figure);
    void animMedvetLose(Sprite& figure);
    void animCreateLabel();
    /// The bear waits for the next pick.
    void MedvetStade();
    void animChestWin(Sprite& arms);
    void animChestLose(Sprite& arms);
    void animWinSuperEnd();
    /// Puts something into the chosen barrel, turned towards the bear.
    Sprite& fillBarrel(Vec2 place, std::string_view frame);

    Handle<Sprite> bear_;
};

} // namespace slots
