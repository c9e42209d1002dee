// The five reels, and everything that happens from the moment a spin is paid for until the cabinet is idle again.
// The outcome is final and saved before a reel moves; the reels only show it.
//
//     Idle --StartGame--> Spinning --stopGame--> stopGameEffect runs the first pending step
//      ^                     ^                     ^   |
//      |                     |                     |   |  1 win lines    4 level up
//      |                     |                     +---+  2 big win      5 bonus game
//      |                     |   each reports its end  |  3 gems         6 second bonus game, or a key
//      |                     |                         |
//      |                     +-------------------------+  7 free spin    8 auto spin
//      |                                               |
//      +-----------------------------------------------+  9 end: "take or risk", or the idle text
#pragma once

#include "foundation/Prelude.h"
#include "resources/PropertyList.h"

#include <vector>

namespace slots {

class Reel;
class SymbolSlots;

class SlotsGame : public Node {
public:
    SlotsGame(KorobkaLoad& cabinet, GameManager& game);

    /// Builds the reels from the machine's dictionary.
    void initSymbol(const Dictionary& settings);

    /// Saves a spin that has been evaluated and credited, and starts its reels.
    void StartGame();
    /// The reply of that save: the reels may stop.
    void endConnectParse() { saved_ = true; }
    /// Runs the next step of the after-spin sequence. It does nothing unless the sequence is waiting for a
    /// presentation to end, so a stray call cannot free the controls in the middle of a spin.
    void stopGameEffect();

    /// From the start of a spin to the end of its sequence, and through chains of free and auto spins.
    [[nodiscard]] bool busy() const { return phase_ != Phase::Idle; }
    /// Ends the sequence with no further step.
    void becomeIdle();
    /// Whether this spin has won a bonus game that has not opened yet.
    [[nodiscard]] bool bonusGamePending() const;

    [[nodiscard]] bool autoSpin() const { return autoSpin_; }
    void switchAutoSpinOn() { autoSpin_ = true; }
    /// Switches auto spin off. If the next one was already being waited for, the cabinet is idle at once.
    void stopDelayAutoSpin();

    /// The cell that shows this place of the window while the reels stand. Row 0 is the bottom row.
    [[nodiscard]] SymbolSlots& cell(int reel, int row) const;
    /// The symbol that the last spin drew for this place.
    [[nodiscard]] int symbolAt(int reel, int row) const;

    /// Machine 3's keys, from 0 to `kMostKeys`.
    [[nodiscard]] int keyCount() const { return keyCount_; }
    /// Also stores the count, without a flush.
    void setKeyCount(int count);
    /// For a cabinet that is left in mid-sequence: counts a key whose step has not come yet.
    void collectPendingKey();

protected:
    void update() override;

private:
    enum class Phase {
        Idle,
        Spinning,
        /// Somebody else is showing a step, and will call `stopGameEffect`.
        Presenting,
        /// One of the sequence's own timers is running.
        Pausing,
        AwaitingAutoSpin,
    };

    /// The steps that the last spin still has to show.
    struct PendingSteps {
        bool winLines = false;
        bool bigWin = false;
        bool gems = false;
        bool levelUp = false;
        bool bonusGame = false;
        bool secondBonus = false;
        bool freeSpins = false;
        bool winningCells = false;
    };

    void advanceStoppingReels();
    void delayStartGame();
    void stopGame();

    void pause(float seconds, Callback then);
    void showWinLines();
    void playOn();
    void showGems();
    void showLevelUp();
    void announceBonusGame();
    void announceSecondBonus();
    /// Two second-bonus symbols earn a key; more open the game.
    [[nodiscard]] bool wonKey() const;
    void collectKey();
    void continueFreeSpins();
    void awaitAutoSpin();
    void endSequence();

    void startBonusGame();
    void startBonusGame2();
    void startScatterGame();
    void startAutoSpinGame();

    KorobkaLoad& cabinet_;
    GameManager& game_;
    std::vector<Handle<Reel>> reels_;

    Phase phase_ = Phase::Idle;
    PendingSteps pending_;
    bool turning_ = false;
    bool saved_ = false;
    std::size_t reelsToldToStop_ = 0;
    std::size_t reelsStopped_ = 0;
    bool autoSpin_ = false;
    bool freeSeries_ = false;
    int keyCount_ = 0;
};

} // namespace slots
