// The fever game of machines 5 and 7, which plays by itself:
//
//   turnOn -> playGame -> the light runs and the reels spin -> checkWin -> playGame ... -> the last exit -> saveWin
//
// A machine's class gives the layout, and shows the light and the prize in its own way.
#pragma once

#include "bonus/BonusLayer.h"
#include "bonus/FeverReel.h"
#include "bonus/FeverRules.h"

#include <array>

namespace slots {

/// Places are in window heights from the middle of the bottom edge, as `fromMiddle` takes them.
struct FeverLayout {
    struct Picture {
        const char* frame;
        Vec2 at;
    };

    const char* background;
    Picture reelWindow;
    Picture title;
    std::array<Vec2, 2> attempts;

    /// The frames of the ring's cells and of its corners.
    FeverFrames symbol_str;
    const char* exit;
    Vec2 ringBottomLeft;
    Vec2 ringTopRight;
    Vec2 ringPitch;

    /// The frames of the small reels.
    FeverFrames symbol_name;
    std::array<float, fever::kReels> reelsAcross;
    /// The height of the symbols in the window before the first run, and after each.
    float firstReelHeight;
    float reelHeight;

    /// From the dearest symbol down.
    std::array<float, fever::kSymbolCount> legendAcross;
    float legendHeight;

    const char* spinSound;
    const char* stopSound;
};

class FeverBonus : public BonusLayer {
protected:
    /// The layout must outlive the game.
    explicit FeverBonus(const FeverLayout& layout);

    /// Shows that the light is on this cell, or has left it.
    virtual void markCell(int cell, bool lit) = 0;
    /// Shows what the symbol on this reel has won.
    virtual void showPrize(int reel, int multiplier) = 0;
    /// Takes the last run's prize away. By default that is its label.
    virtual void clearPrize();

    /// Gives every cell of the ring a child at its centre.
    [[nodiscard]] std::array<Handle<Sprite>, fever::kCellCount> addCellMarks(std::string_view frame, int z);
    void addPrizeLabel(Placement placement, int multiplier);
    [[nodiscard]] const Sprite& reelWindow() const { return *reelWindow_; }

private:
    void startGame(int symbolCount) final;
    void cleanUp() final;
    [[nodiscard]] float closingSeconds() const final { return 1.5f; }

    Sprite& addPicture(std::string_view frame, Vec2 place, int z);
    void addRing();
    void addLegend();
    void showAttempts();

    void turnOn();
    /// One run of the light and the reels.
    void playGame();
    void moveLightTo(int cell);
    /// One step of the light.
    void selectNextSybmol();
    /// One tick of the small reels.
    void scrollBar();
    void soundStop() const;
    void checkWin();

    const FeverLayout& layout_;
    Handle<Sprite> reelWindow_;
    std::array<Handle<Sprite>, fever::kCellCount> cells_;
    std::array<Handle<FeverReel>, fever::kReels> reels_;
    std::array<Handle<Sprite>, 2> attemptPictures_;

    // These outlast a game: more than five symbols set neither, and so play until the first exit.
    int offExitChance_ = 0;
    int attempts_ = 0;

    Coins multipliersWon_;
    int litCell_ = 0;
    int stepsLeft_ = 0;
    fever::ReelResults results_{};
    int stoppedReels_ = 0;
    int ticks_ = 0;
};

} // namespace slots
