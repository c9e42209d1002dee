// Machine 4's bonus game. A miner pulls the levers of five carts, which tip a gem or acid over him; at a high bet his
// umbrella takes the first acid. In the super game one of two chests holds a crown.
#pragma once

#include "bonus/PickBonus.h"

namespace slots {

class QuibbetBonus final : public PickBonus {
public:
    QuibbetBonus();

private:
    static constexpr int kCarts = 5;

    void buildObjects() override;
    void buildCharacter() override;
    [[nodiscard]] bool covers(int index, Vec2 point) const override;
    void showPick(Outcome outcome) override;
    void buildSuperGame() override;
    void showSuperPick(bool won) override;

    /// The chosen lever is pulled.
    void animSeletedDisplay();
    /// The chosen cart ("telega") tips.
    void animDisplayTelega();
    void dropGem();
    void pourAcid();
    void animQuibbetGem();
    void animQuibbetTwoChance();
    void animQuibbetLose();
    void animCreateLabel();

    void animChestWin();
    void animQuibbetSuperWin();
    void animCrownSuper();
    void animWinSuperEnd();
    void animChestLose();
    void animQuibbetSuperLose();

    Handle<Sprite> miner_;
    std::array<Handle<Sprite>, kCarts> levers_;
};

} // namespace slots
