/*
 * Gives FeverBonus its layout and marks the light by its absence: a shadow lies on each cell, and
 * the lit cell is the one whose shadow is hidden. The prize is a label alone, placed from the reel
 * window, so there is nothing of its own to clear afterwards.
 */
#include "bonus/ZirazOzidTwoBonus.h"

namespace slots {
namespace {

constexpr int kShadowZ = 1;

// The entries of symbol_str and symbol_name pair up by index and must keep the same order.
constexpr FeverLayout kLayout{
    .background = "Pellowin_bonus_fon_1.png",
    .reelWindow = {"Pellowin_bonus_fon_2.png", {-0.005f, 0.51f}},
    .title = {"Pellowin_bonus_pellowin2.png", {0, 0.7f}},
    .attempts = {{{-0.387f, 0.697f}, {0.384f, 0.697f}}},

    .symbol_str = {"Pellowin_2_bonus_symbol_8.png", "Pellowin_2_bonus_symbol_7.png", "Pellowin_2_bonus_symbol_9.png",
                   "Pellowin_2_bonus_symbol_3.png", "Pellowin_2_bonus_symbol_2.png", "Pellowin_2_bonus_symbol_10.png",
                   "Pellowin_2_bonus_symbol_4.png"},
    .exit = "Pellowin2_bonus_BONUS.png",
    .ringBottomLeft = {-0.536f, 0.066f},
    .ringTopRight = {0.538f, 0.832f},
    .ringPitch = {0.1535f, 0.128f},

    .symbol_name = {"Pellowin_2_symbol_8.png", "Pellowin_2_symbol_7.png", "Pellowin_2_symbol_9.png",
                    "Pellowin_2_symbol_3.png", "Pellowin_2_symbol_2.png", "Pellowin2_symbol_10.png",
                    "Pellowin_2_symbol_4.png"},
    .reelsAcross = {-0.176f, -0.005f, 0.1668f},
    .firstReelHeight = 0.51f,
    .reelHeight = 0.51f,

    .legendAcross = {-0.382f, -0.256f, -0.131f, -0.005f, 0.12f, 0.254f, 0.38f},
    .legendHeight = 0.2f,

    .spinSound = "Pellowin_2_bonus_spins.wav",
    // Each of the two games plays the stop sound that is named after the other.
    .stopSound = "Pellowin_bonus_baraban_stop.wav",
};

} // namespace

ZirazOzidTwoBonus::ZirazOzidTwoBonus()
    : FeverBonus(kLayout), shadows_(addCellMarks("Pellowin_bonus_zatemnenie.png", kShadowZ)) {
    // The shadows start out visible, so uncovering cell 0 is enough. The base constructor has
    // finished by now and shadows_ is filled, which markCell() needs.
    markCell(0, true);
}

void ZirazOzidTwoBonus::markCell(int cell, bool lit) {
    shadows_.at(cell)->setVisible(!lit);
}

void ZirazOzidTwoBonus::showPrize(int reel, int multiplier) {
    // Reels 0, 1 and 2 give 0.16, 0.33 and 0.50 of the window's height, measured from the reel
    // window's corner. The label is anchored at its right edge, so longer numbers grow to the
    // left.
    const Vec2 place = reelWindow().box().at(0, 0) + Vec2{0.16f + 0.17f * reel, 0.19f} * winHeight();
    addPrizeLabel({.at = place, .anchor = {1, 0.5f}}, multiplier);
}

} // namespace slots
