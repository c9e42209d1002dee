// The windows that open over the cabinet, and the way back to the lobby.
#include "cabinet/KorobkaLoad.h"

#include "cabinet/BottomPanel.h"
#include "cabinet/LevelManager.h"
#include "cabinet/PlayTableManager.h"
#include "cabinet/SlotsGame.h"
#include "cabinet/SpinButtonManager.h"
#include "foundation/AudioManager.h"
#include "foundation/HelloWorld.h"
#include "foundation/Loader.h"
#include "foundation/LoaderLayer.h"
#include "foundation/ParseManagerPlus.h"
#include "lobby/OknoManager.h"
#include "lobby/TopPanel.h"

namespace slots {
namespace {

constexpr float kSecondsBetweenLoads = 0.5f;

} // namespace

// The panels and the spin button are switched together, here and in offTouchMenu. Before the
// cabinet is built their handles are empty, so both functions return early.
void KorobkaLoad::onTouchMenu() {
    if (!built_)
        return;
    topPanel_->setEnabled(true);
    bottomPanel_->setEnabled(true);
    spinButton_->onTouchSpin();
}

void KorobkaLoad::offTouchMenu() {
    if (!built_)
        return;
    topPanel_->setEnabled(false);
    bottomPanel_->setEnabled(false);
    spinButton_->offTouchSpin();
}

void KorobkaLoad::openMagazin() {
    if (mayOpenWindow())
        SM::returnHello()->openMagazin();
}

void KorobkaLoad::openOknoSettings() {
    if (mayOpenWindow())
        OknoManager::create().createSettings();
}

// Unlike the shop and the settings, this window gets its click sound and the blocking of the
// game's touch from here.
void KorobkaLoad::openPlayTable() {
    if (!mayOpenWindow())
        return;
    playSound(kClickSound);
    SM::returnHello()->offTouchGame();
    payTable_->OpenPlayTable();
}

// paidSpin can come here from the after-spin sequence, with the reels still busy. No spin will
// follow to end that state, so they are made idle first; otherwise mayPlay() would go on refusing.
void KorobkaLoad::initOknoNeedGold() {
    reels_->becomeIdle();
    OknoManager::create().createNeedGold();
}

void KorobkaLoad::initOknoLevelUp() {
    OknoManager::create().createLevelUp(SM::returnLevelM()->getLevel());
}

// The after-spin sequence waits while the window is open, and this lets it go on. After the
// cabinet has been left there is nothing to resume.
void KorobkaLoad::closeOknoLevelUp() {
    if (built_)
        reels_->stopGameEffect();
}

void KorobkaLoad::initOknoWinGoldScatter() {
    reels_->stopGameEffect();
}

void KorobkaLoad::ExitNewBoxOpen() {
    if (!built_)
        return;
    // Has to come before ExitLobby, which refuses to leave while the reels are busy outside a
    // bonus game.
    reels_->becomeIdle();
    stopAutoSpin();
    ExitLobby();
}

void KorobkaLoad::ExitLobby() {
    // The risk game has to be settled first: its result is not in the balance yet.
    if (!mayOpenWindow() || riskOpen())
        return;

    // The reels count a spin's key only after its presentation, so a key still waiting is taken
    // now, before they go.
    reels_->collectPendingKey();
    SM::returnAudio()->stopMusic();
    SM::returnAudio()->stopEffect();
    playSound(kClickSound);
    SM::returnLoader()->BOXAnim(machine_, false);
    removeBonusGameLayers();

    // From here on the entry points that test built_ refuse, so a late touch or callback cannot
    // reach a cabinet that is being taken down.
    built_ = false;
    SM::Exit_lobby();
    LoaderLayer::createK(machine_);
    // No member is used after this line; machine_ has been passed on just before.
    remove();
    SM::returnPrPlus()->closeKorobka();

    // Runs on the HelloWorld node because an action on the removed cabinet would stop with it. The
    // waits add up: the atlas is removed after 0.5 s, the menu's atlas is requested at 1 s and the
    // menu opens at 1.5 s.
    SM::returnHello()->run(sequence(after(kSecondsBetweenLoads, [] { SM::returnLoader()->removeAtlas(); }),
                                    after(kSecondsBetweenLoads, [] { SM::returnLoader()->onAtlasMenu(); }),
                                    after(kSecondsBetweenLoads, [] { SM::returnHello()->openMenu(); })));
}

} // namespace slots
