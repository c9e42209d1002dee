// Machine 17's bonus game. A devil hovers over five barrels in his cellar, each with a prize or a loss sign inside.
// There is no super game, and a board on the wall shows the bet, the balance and the bonus won.
#pragma once

#include "bonus/PickBonus.h"

namespace slots {

class Tavvish final : public PickBonus {
public:
    Tavvish();

private:
    void buildObjects() override;
    void buildCharacter() override;
    void showPick(Outcome outcome) override;

    /// A line of the board. Returns the label of its value.
    Label& addFigure(const char* caption, Coins value, float height);
    /// What the chosen barrel held fades in where it stood.
    void reveal(const char* frame);
    void animCreateLabel();

    Handle<Label> bonusWon_;
};

} // namespace slots
