/*
 * Shows one of three stacked faces, chosen from the press in progress and the auto spin flag that
 * the reels own. Touching the button starts a timer. Lifting the finger first asks the cabinet for
 * one spin, while the timer running out switches auto spin on and then asks in the same way.
 */
#include "cabinet/SpinButtonManager.h"

#include "cabinet/BottomPanel.h"
#include "cabinet/GameManager.h"
#include "cabinet/GoldManager.h"
#include "cabinet/KorobkaLoad.h"
#include "cabinet/SlotsGame.h"
#include "foundation/Depth.h"

namespace slots {
namespace {

constexpr float kLongPressSeconds = 0.7f;
constexpr int kLongPressTag = 22;

} // namespace

SpinButtonManager::SpinButtonManager(KorobkaLoad& cabinet, SlotsGame& reels) : cabinet_(cabinet), reels_(reels) {
    createSpinButton();
    listenForTouches(touch_priority::kSpinButton, Claim::PassOn);
}

void SpinButtonManager::createSpinButton() {
    normalFace_ = addFace("Btn_spin_1.png", "Btn_spin_1_Txt.png");
    pressedFace_ = addFace("Btn_spin_2.png", "Btn_spin_2_Txt.png");
    autoFace_ = addFace("Btn_spin_1.png", "TXT_AutoPlay_Normal.png");
    showFace();
}

Sprite& SpinButtonManager::addFace(std::string_view background, std::string_view caption) {
    auto& face = add<Sprite>(BottomPanel::mainButtonPlace(), background);
    face.add<Sprite>({.at = face.pointAt(0.5f, 0.5f)}, caption);
    return face;
}

void SpinButtonManager::showFace() {
    const bool automatic = reels_.autoSpin();
    normalFace_->setVisible(!automatic && !pressed_);
    pressedFace_->setVisible(!automatic && pressed_);
    autoFace_->setVisible(automatic);
}

void SpinButtonManager::onTouchSpin() {
    enabled_ = true;
    release();
}

void SpinButtonManager::offTouchSpin() {
    enabled_ = false;
    release();
}

bool SpinButtonManager::touchBegan(Vec2 point) {
    // The press is not recorded, so lifting this finger does not start a spin.
    if (reels_.autoSpin()) {
        reels_.stopDelayAutoSpin();
        return true;
    }
    if (!enabled_ || pressed_ || !normalFace_->boxInWindow().contains(point))
        return false;
    pressed_ = true;
    showFace();
    delayPressed();
    return true;
}

void SpinButtonManager::touchEnded(Vec2 /*point*/) {
    // Also the case after a long press, which has already released the button and started its
    // spin.
    if (!pressed_)
        return;
    release();
    cabinet_.StartGameInput();
}

void SpinButtonManager::delayPressed() {
    restart(after(kLongPressSeconds, [this] { delayEndPressed(); }), kLongPressTag);
}

void SpinButtonManager::delayEndPressed() {
    // During a spin no new stake is needed yet, but free games must not be pending. If refused,
    // the press stays down and still counts as a tap when it ends.
    const bool allowed = reels_.busy() ? SM::returnGM()->freeGames() == 0 : SM::returnGoldM()->isYesGoldSpin();
    if (!allowed || cabinet_.riskOpen())
        return;
    // Comes before `release`, which redraws the face from this flag.
    reels_.switchAutoSpinOn();
    release();
    cabinet_.StartGameInput();
}

void SpinButtonManager::release() {
    stopAction(kLongPressTag);
    pressed_ = false;
    showFace();
}

} // namespace slots
