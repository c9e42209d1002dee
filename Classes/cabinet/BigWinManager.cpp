/*
 * Runs the gem show on its own node and clears it away again. Opening with nothing pending goes
 * straight to closing, so the steps after a spin continue either way.
 */
#include "cabinet/BigWinManager.h"

#include "cabinet/CelebrationEffects.h"
#include "cabinet/SlotsGame.h"
#include "foundation/AudioManager.h"
#include "foundation/HelloWorld.h"

namespace slots {
namespace {

constexpr float kShowSeconds = 5.5f;
constexpr float kPauseAfterShow = 0.2f;
constexpr int kStarsZ = -1;
constexpr int kGemsZ = -2;

} // namespace

BigWinManager::BigWinManager() {
    setVisible(false);
}

void BigWinManager::openBigWinManager() {
    if (!gemsPending_) {
        closeBigWinManager();
        return;
    }
    // Cleared at once, so one find gives one show.
    gemsPending_ = false;
    SM::returnHello()->offTouchGame();
    setVisible(true);

    playSound("wins_brilian_win.wav");
    SM::returnAudio()->playVoice("wins_brilian_win_voice.wav");
    EffectBrilliantWin::createBrilliantWin(*this);
    EffectStarsMenu::createStarsMenu(*this, kStarsZ);
    EffectDownGems::createEffectDownGems(*this, kGemsZ);
    run(after(kShowSeconds, [this] { closeBigWinManager(); }));
}

void BigWinManager::closeBigWinManager() {
    // This also drops the timer of the show, so an early close is not followed by a second one.
    stopActions();
    removeChildren();
    setVisible(false);
    SM::returnAudio()->stopMusic();
    SM::returnAudio()->stopEffect();
    // The pause runs on the reels, and is skipped when there are none.
    if (SlotsGame* reels = SM::returnSlots())
        reels->run(after(kPauseAfterShow, [reels] { reels->stopGameEffect(); }));
    SM::returnHello()->onTouchGame();
}

} // namespace slots
