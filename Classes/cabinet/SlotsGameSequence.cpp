// The after-spin sequence; its diagram is in the header.
#include "cabinet/SlotsGame.h"

#include "cabinet/BigWinManager.h"
#include "cabinet/CabinetFigures.h"
#include "cabinet/GameManager.h"
#include "cabinet/GoldManager.h"
#include "cabinet/KorobkaLoad.h"
#include "cabinet/LabelWinManager.h"
#include "cabinet/LevelManager.h"
#include "cabinet/LinesManager.h"
#include "cabinet/PodshetWin.h"
#include "cabinet/SpinButtonManager.h"
#include "foundation/AudioManager.h"
#include "foundation/UserSettings.h"

#include <utility>

namespace slots {
namespace {

constexpr float kBigWinDelay = 0.5f;
constexpr float kGemSeconds = 1;
constexpr float kBonusGameDelay = 1.5f;
constexpr float kKeySeconds = 1;
constexpr float kNextSpinDelay = 2;

constexpr int kTimerTag = 1;

// Reports whether a step was pending and clears it in one go, so a chain of these tests moves on
// to the next step at each call and shows none twice.
bool take(bool& step) {
    return std::exchange(step, false);
}

} // namespace

void SlotsGame::stopGame() {
    SM::returnAudio()->stopEffect();
    const bool hasNews = SM::returnPodshet()->writeWin();
    pending_ = {.winLines = hasNews,
                .bigWin = SM::returnBigWin()->isEnbledWin(),
                .gems = game_.counts().gems > 0,
                .levelUp = SM::returnLevelM()->takeAnnouncement(),
                .bonusGame = game_.triggers().bonus,
                .secondBonus = game_.triggers().secondBonus,
                .freeSpins = game_.freeGames() > 0,
                .winningCells = hasNews};
    // Has to come before the call below, which returns at once in any other phase.
    phase_ = Phase::Presenting;
    stopGameEffect();
}

void SlotsGame::stopGameEffect() {
    if (phase_ != Phase::Presenting || cabinet_.inBonusGame())
        return;

    // One step per call. A spin with a win and gems during auto spin takes three: the win lines,
    // then the gems, then `playOn`, which waits for the next spin.
    if (take(pending_.winLines))
        showWinLines();
    else if (take(pending_.bigWin))
        pause(kBigWinDelay, [] { SM::returnBigWin()->openBigWinManager(); });
    else if (take(pending_.gems))
        showGems();
    else if (take(pending_.levelUp))
        showLevelUp();
    else
        playOn();
}

/// The steps that lead to further play. The balance label catches up first, with a level-up's reward too.
void SlotsGame::playOn() {
    SM::returnGoldM()->Gold_plus_label();
    if (take(pending_.bonusGame))
        announceBonusGame();
    else if (take(pending_.secondBonus))
        announceSecondBonus();
    else if (take(pending_.freeSpins))
        continueFreeSpins();
    else if (autoSpin_)
        awaitAutoSpin();
    else
        endSequence();
}

// A second bonus that only earns a key opens no game, so it does not count: on the key machine two
// symbols give false and three give true.
bool SlotsGame::bonusGamePending() const {
    return pending_.bonusGame || (pending_.secondBonus && !wonKey());
}

// No test of the machine is needed. Elsewhere the trigger takes at least `kFewestTriggers`
// symbols, so both conditions can hold only on the key machine.
bool SlotsGame::wonKey() const {
    return game_.triggers().secondBonus && game_.counts().secondBonus < kFewestTriggers;
}

// Stopping the timer drops its follow-up too, so a cancelled wait cannot start a spin later.
void SlotsGame::becomeIdle() {
    stopAction(kTimerTag);
    phase_ = Phase::Idle;
}

void SlotsGame::stopDelayAutoSpin() {
    if (phase_ == Phase::AwaitingAutoSpin)
        becomeIdle();
    // Must precede the call to the button, which picks its face by asking whether auto spin is on.
    autoSpin_ = false;
    cabinet_.spinButton()->offAutoSpinNoGold();
}

void SlotsGame::pause(float seconds, Callback then) {
    phase_ = Phase::Pausing;
    // The phase returns to `Presenting` before the follow-up runs, so that the follow-up can call
    // `stopGameEffect` itself or leave that to what it opens. The tag lets `becomeIdle` cancel
    // both.
    run(sequence(after(seconds, [this] { phase_ = Phase::Presenting; }), call(std::move(then))), kTimerTag);
}

void SlotsGame::showWinLines() {
    cabinet_.figures()->animationBoxWin();
    SM::returnLineM()->otobLines();
}

void SlotsGame::showGems() {
    playSound("Slots_brilliant.wav");
    SM::returnLevelM()->setLabelLevelExp();
    pause(kGemSeconds, [this] { stopGameEffect(); });
}

void SlotsGame::showLevelUp() {
    stopDelayAutoSpin();
    cabinet_.initOknoLevelUp();
}

void SlotsGame::announceBonusGame() {
    stopDelayAutoSpin();
    cabinet_.figures()->animationBoxBonusGame();
    pause(kBonusGameDelay, [this] { startBonusGame(); });
}

void SlotsGame::startBonusGame() {
    game_.clearBonusTrigger();
    cabinet_.openBonusGame(game_.counts().bonus);
}

void SlotsGame::announceSecondBonus() {
    // A key only holds the sequence up for a moment, so auto spin goes on. Opening the game ends
    // it.
    if (wonKey()) {
        collectKey();
        pause(kKeySeconds, [this] { stopGameEffect(); });
        return;
    }
    stopDelayAutoSpin();
    pause(kBonusGameDelay, [this] { startBonusGame2(); });
}

void SlotsGame::startBonusGame2() {
    game_.clearSecondBonusTrigger();
    cabinet_.openBonusGame2(game_.counts().secondBonus);
}

void SlotsGame::collectKey() {
    if (keyCount_ >= kMostKeys)
        return;
    setKeyCount(keyCount_ + 1);
    // The spin has been saved already, and there may never be another.
    UserSettings::shared().flush();
}

void SlotsGame::collectPendingKey() {
    // The order matters: if the symbols open a game and earn no key, the step must stay pending.
    if (wonKey() && take(pending_.secondBonus))
        collectKey();
}

void SlotsGame::continueFreeSpins() {
    stopDelayAutoSpin();
    // A count of 1 marks the end of a series, and the first spin is not subtracted. If nothing is
    // added, an award of 3 runs like this: show 3 and spin, go to 2 and spin, go to 1 and spin,
    // then close at 0, which makes three spins. `StartGame` reads the same flag to record a stake
    // of 0.
    const bool wasRunning = std::exchange(freeSeries_, game_.freeGames() > 1);
    cabinet_.setPosScatterPanel(freeSeries_);

    if (!freeSeries_) {
        game_.setFreeGames(0);
        cabinet_.initOknoWinGoldScatter();
    } else if (wasRunning) {
        game_.setFreeGames(game_.freeGames() - 1);
        cabinet_.setFreeSpintLabel(game_.freeGames());
        pause(kNextSpinDelay, [this] { startScatterGame(); });
    } else {
        cabinet_.setFreeSpintLabel(game_.freeGames());
        startScatterGame();
    }
}

void SlotsGame::startScatterGame() {
    cabinet_.StartGameAuto(true);
}

void SlotsGame::awaitAutoSpin() {
    pause(kNextSpinDelay, [this] { startAutoSpinGame(); });
    // Replaces the phase that `pause` has just set, so it must come second. `stopDelayAutoSpin`
    // cancels the wait only in this phase.
    phase_ = Phase::AwaitingAutoSpin;
}

void SlotsGame::startAutoSpinGame() {
    cabinet_.StartGameAuto(false);
}

void SlotsGame::endSequence() {
    LinesManager& lines = *SM::returnLineM();
    LabelWinManager& messages = *SM::returnLabelMan();

    // Reached only when no further play follows, so the winning cells are not animated between
    // free or auto spins.
    if (take(pending_.winningCells))
        lines.animSymbolCorvindal();
    becomeIdle();
    cabinet_.figures()->animationBoxNoGame();
    if (SM::returnPodshet()->get_win() != 0) {
        messages.takeOrRisk();
    } else {
        messages.notGame();
        lines.visibleSmallLineNoWin();
    }
}

} // namespace slots
