/*
 * Gives FeverBonus its layout, and shows the moving light and the paying reel in this machine's
 * own way. The constructor makes one light for each cell of the ring and one hidden frame for each
 * reel. After that the overrides only switch these sprites on and off, and nothing is created anew
 * but the prize label.
 */
#include "bonus/ZirazOzidBonus.h"

namespace slots {
namespace {

constexpr int kLightZ = -1;
constexpr int kReelFrameZ = 1;

// symbol_str and symbol_name run in parallel: the same index means the same symbol on the ring and
// on the reels, so reorder them together. The ring's corners must fit its pitch: across, 0.525 +
// 0.526 = 1.051 is about seven steps of 0.15, and upwards 0.744 is six steps of 0.124.
constexpr FeverLayout kLayout{
    .background = "Pellowin_bonus_fon.png",
    .reelWindow = {"Pellowin_bonus_fon_2.png", {-0.015f, 0.5f}},
    .title = {"Pellowin_bonus_pellowin.png", {0, 0.72f}},
    .attempts = {{{-0.39f, 0.7f}, {0.382f, 0.698f}}},

    .symbol_str = {"Pellowin_bonus_symbol_3.png", "Pellowin_bonus_symbol_5.png", "Pellowin_bonus_symbol_2.png",
                   "Pellowin_bonus_symbol_6.png", "Pellowin_bonus_symbol_4.png", "Pellowin_bonus_symbol_7.png",
                   "Pellowin_bonus_symbol_1.png"},
    .exit = "Pellowin_bonus_EXIT.png",
    .ringBottomLeft = {-0.526f, 0.082f},
    .ringTopRight = {0.525f, 0.826f},
    .ringPitch = {0.15f, 0.124f},

    .symbol_name = {"Pellowin_symbol_7.png", "Pellowin_symbol_5.png", "Pellowin_symbol_8.png", "Pellowin_symbol_4.png",
                    "Pellowin_symbol_6.png", "Pellowin_symbol_3.png", "Pellowin_symbol_9.png"},
    .reelsAcross = {-0.233f, -0.016f, 0.205f},
    .firstReelHeight = 0.49f,
    .reelHeight = 0.498f,

    .legendAcross = {-0.372f, -0.246f, -0.121f, 0.005f, 0.13f, 0.254f, 0.38f},
    .legendHeight = 0.225f,

    .spinSound = "Pellowin_bonus_spins.wav",
    // Each of the two games plays the stop sound that is named after the other.
    .stopSound = "Pellowin_2_bonus_baraban_stop.wav",
};

} // namespace

ZirazOzidBonus::ZirazOzidBonus() : FeverBonus(kLayout), lights_(addCellMarks("Pellowin_bonus_kvadratik.png", kLightZ)) {
    // Every light is set explicitly, so that cell 0 alone is lit at the start. It is done here
    // because a base class constructor cannot reach this class's markCell().
    for (int cell = 0; cell < fever::kCellCount; ++cell)
        markCell(cell, cell == 0);
    for (int reel = 0; reel < fever::kReels; ++reel) {
        const Vec2 place = fromMiddle(kLayout.reelsAcross.at(reel), kLayout.reelHeight);
        reelFrames_.at(reel) = add<Sprite>({.at = place, .scale = uiScale(), .z = kReelFrameZ, .visible = false},
                                           "Pellowin_bonus_red_ramka.png");
    }
}

void ZirazOzidBonus::markCell(int cell, bool lit) {
    lights_.at(cell)->setVisible(lit);
}

void ZirazOzidBonus::showPrize(int reel, int multiplier) {
    Sprite& frame = *reelFrames_.at(reel);
    frame.setVisible(true);
    const Vec2 place = beside(frame, 0.05f, 0.07f);
    addPrizeLabel({.at = place, .anchor = {0.5f, 0.8f}, .scale = 1.5f * uiScale()}, multiplier);
}

void ZirazOzidBonus::clearPrize() {
    FeverBonus::clearPrize();
    // All frames are hidden, since no record is kept of which reels have paid.
    for (const Handle<Sprite>& frame : reelFrames_)
        frame->setVisible(false);
}

} // namespace slots
