// What machine 3's two bonus games share: the front of the workshop, through whose doorway each game is seen, with
// the tinkerer and his cat before it.
#pragma once

#include "bonus/BonusLayer.h"

namespace slots {

class TorvelleScenery : public BonusLayer {
protected:
    TorvelleScenery(std::string_view interior, std::string caption);

    /// The tinkerer passes the time until the pick.
    void restartVibor() override;
    /// The tinkerer cheers.
    void animationBoxWin();

    /// The red square that tells what a pick has won.
    Sprite& addPrizeSquare(Vec2 place, int z);
    /// Such a square with a multiplier on it.
    void addMultiplierSquare(Vec2 place, int z, int multiplier);

private:
    void animationBoxNoGame();
    Action animationBoxNoGameEnd();

    Handle<Sprite> tinkerer_;
};

} // namespace slots
