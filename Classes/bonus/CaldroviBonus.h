// Machine 12's bonus game. An agent cracks four safes, finding a prize or a bomb; in the super game he opens one of
// two doorways, and meets his radio operator or a guard.
#pragma once

#include "bonus/PickBonus.h"

namespace slots {

class CaldroviBonus final : public PickBonus {
public:
    CaldroviBonus();

private:
    void buildObjects() override;
    void buildCharacter() override;
    void showPick(Outcome outcome) override;
    void buildSuperGame() override;
    void showSuperPick(bool won) override;

    void addAgent(Vec2 place, int z);
    /// The agent listens to the chosen safe, and its door begins to give.
    Action crackSafe();
    void animCaldroviGem();
    void animCaldroviTwoChance();
    void animCaldroviLose();
    void openDoor();
    /// The bomb goes off.
    void closeDoor();
    /// The bomb is put out.
    void closeDoor_2_Chance();
    void animCreateLabel();
    /// The agent waits for the next pick.
    void caldroviStade();

    void animCaldroviSuperWin();
    void animWinSuperEnd();
    void animCaldroviSuperLose();
    /// Someone who steps out of the dark of the chosen doorway.
    Sprite& addVisitor(std::string_view frame);
    void pullFace(std::string_view frame);

    Handle<Sprite> agent_;
    /// With the hands. It is hidden at a safe, where the agent's frames show all of him.
    Handle<Sprite> head_;
    Handle<Sprite> extinguisher_;
};

} // namespace slots
