// Machine 6's bonus game: the ropes in the moonlit temple. An anvil may come down on the monkey or on its mushroom cap;
// in the super game it knocks at one of two doors, and finds gold or a spider.
#pragma once

#include "bonus/RopeBonus.h"

namespace slots {

class Zandrel2Bonus final : public RopeBonus {
public:
    Zandrel2Bonus();

private:
    void buildCharacter() override;
    void showPick(Outcome outcome) override;
    void buildSuperGame() override;
    void showSuperPick(bool won) override;

    void dropBanana();
    void dropAnvil();
    void breakCap();
    /// A hidden picture at the height of the monkey's head.
    Sprite& addAtHead(std::string_view frame, Vec2 anchor, int z);
    void animMonkeyGem();
    void animMonkeyLose();
    void addDoor(int index);
    void animChestWin();
    void animChestLose();
    void animMonkeySuperWin();
    void animMonkeySuperLose();
    void animWinSuperEnd();
};

} // namespace slots
