// Machine 8's bonus game. Five caps on a cook's boiler each hide a multiplier or the exit; in the super game one of two
// covered plates holds a roast chicken, and the other a fish.
#pragma once

#include "bonus/PickBonus.h"

namespace slots {

class BramwickBonus final : public PickBonus {
public:
    BramwickBonus();

private:
    /// Unlike the rest of the family, it draws with `arc4random` and a negative chance always wins.
    [[nodiscard]] bool winsPick(int chance) const override;
    void buildObjects() override;
    void buildCharacter() override;
    void showPick(Outcome outcome) override;
    void buildSuperGame() override;
    void showSuperPick(bool won) override;

    /// Short-lived content at the scale of the scenery.
    Sprite& addProp(Placement placement, std::string_view frame);
    void addCook(Vec2 place);
    /// The chosen cap opens, which ends the stage.
    void animDisplayTelega();
    void animCreateLabel(bool won);
    void animSteam();

    Handle<Sprite> spinner_;
};

} // namespace slots
