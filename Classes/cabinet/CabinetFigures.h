// What brings a machine's cabinet picture to life: ambient loops, a character whose poses follow the game, the
// high-bet decorations and the two bet-per-line labels. It lies on the picture:
//
//     figures_ = picture.add<CabinetFigures>({}, machine, picture.size());
#pragma once

#include "cabinet/CabinetCast.h"

#include <array>

namespace slots {

class AnimationBoxTrash;

class CabinetFigures : public Node {
public:
    CabinetFigures(int machine, Vec2 pictureSize);

    void createBetPerLine();
    void setBetPerLine(Coins bet);

    /// Builds the figures. The machine's animations must be loaded and its bet set.
    void animationBox();

    void animationBoxNoGame();
    void animationBoxStartSpins();
    void animationBoxWin();
    void animationBoxBonusGame();
    /// Machine 11's chest game has opened.
    void animationBoxBONUSGAMEstart();
    /// A chest has been picked in that game.
    void animationBoxBONUSGAMEselected();
    /// Brings the high-bet decoration in line with the total bet.
    void animationBoxCangeTotalBet();

private:
    void strike(const Pose& pose);
    void animationBoxNoGameEnd();

    const CabinetCast& cast_;
    std::array<Handle<Label>, 2> betLabels_;
    Handle<Sprite> character_;
    /// Machine 4's umbrella, 6's mushroom, 11's mortar or 12's extinguisher.
    Handle<Sprite> prop_;
    Handle<AnimationBoxTrash> mouse_;
    bool highBet_ = false;
};

} // namespace slots
