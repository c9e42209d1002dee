// Machine 11's first bonus game. A throw of a die moves a marker round a ring of ten barrels; a closed barrel where it
// stops gives up a crystal, and an open one ends the game. The crystals are paid for together at the end.
#pragma once

#include "bonus/BonusLayer.h"

#include <array>

namespace slots {

class GorvathBonus final : public BonusLayer {
public:
    GorvathBonus();

private:
    static constexpr int kColours = 4;
    static constexpr int kBarrels = 10;

    struct Tally {
        int count = 0;
        Handle<Label> label;
    };
    struct Barrel {
        Handle<Sprite> sprite;
        bool opened = false;
    };

    void startGame(int symbolCount) override;
    /// Sets the dice rolling.
    void restartVibor() override;
    [[nodiscard]] std::optional<int> objectAt(Vec2 point) const override;
    void viborSymbol(int die) override;

    void readParameters(int symbolCount);
    void buildTally(int colour);
    /// The dice ("kubik") come to rest.
    void stopKubik(int chosenDie);
    /// The marker steps to the next barrel ("bochka").
    void moveBochka();
    /// The closed barrel where the move has ended bursts open.
    void moveEndBochka();
    void setDisplayCrystal(int colour);
    void startNextGame();
    void loseOnOpenBarrel();

    // These outlast a game: more than five symbols read no list and play with the values of the game before.
    std::array<int, kColours> multipliers_{};
    std::array<int, kColours> weights_{};

    std::array<Tally, kColours> tallies_;
    std::array<Barrel, kBarrels> barrels_;
    std::array<Handle<Sprite>, 2> dice_;
    Handle<Sprite> cannon_;
    /// The open barrel on which the marker waits between two moves, if there is one.
    Handle<Sprite> marked_;
    int position_ = 0;
    int stepsThrown_ = 0;
    int stepsTaken_ = 0;
};

} // namespace slots
