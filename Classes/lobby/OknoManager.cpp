/*
 * Builds, tracks and closes the windows that share the common frame. Each builder starts with
 * `createOkno`, which makes the window modal and current, turns the game's input off and wires the
 * close button to the action it is given; the builder then adds its own content. `closeOkno`
 * undoes this and makes the newest remaining window current. The wheel's window has a close action
 * of its own, which waits for the spin to end.
 */
#include "lobby/OknoManager.h"

#include "cabinet/GoldManager.h"
#include "cabinet/KorobkaLoad.h"
#include "foundation/HelloWorld.h"
#include "foundation/LoaderLayer.h"
#include "foundation/ParseManagerPlus.h"
#include "lobby/MegaBonusWheel.h"
#include "lobby/SettingsPanel.h"
#include "lobby/WheelSpins.h"

namespace slots {
namespace {

constexpr std::uint8_t kDimming = 128;

} // namespace

OknoManager& OknoManager::create() {
    return SM::returnHello()->add<OknoManager>({.z = root_z::kWindow});
}

std::vector<OknoManager*> OknoManager::openWindows() {
    std::vector<OknoManager*> windows;
    // The registry can hold modals of other classes; the cast yields null for those and they are
    // skipped.
    for (const auto& modal : SM::shared().modals) {
        if (auto* window = dynamic_cast<OknoManager*>(modal.get()))
            windows.push_back(window);
    }
    return windows;
}

Rect OknoManager::createOkno(int z, CloseAction closeAction, FrameType type) {
    setZ(z);
    if (z == root_z::kMessage)
        setTouchPriorities(touch_priority::kMessage, touch_priority::kMessageButtons);
    beginModal();
    SM::crOkno(this);

    SM::returnHello()->offTouchGame();
    // The host can open a window at any moment, and auto spin must not spend coins behind it.
    if (auto* cabinet = SM::returnKorobka())
        cabinet->stopAutoSpin();

    add<ColorLayer>({.z = window_z::kDimming}, color::kBlack, kDimming);
    const Rect frame = addWindowFrame(*this, type);
    addModalButton(*this, closeButtonPlacement(type, frame), kCloseButtonArt,
                   [this, closeAction] { (this->*closeAction)(); });
    return frame;
}

Sprite& OknoManager::addHeader(const Rect& frame, float scale) {
    return add<Sprite>({.at = frame.at(0.5f, 1), .scale = scale * uiScale(), .z = window_z::kContent}, "shapka_1.png");
}

void OknoManager::closeOkno() {
    playSound(kClickSound);
    remove();
    // Asked after `remove`, to find the window that becomes current again; with none left the
    // registry gets null.
    const auto remaining = openWindows();
    SM::crOkno(remaining.empty() ? nullptr : remaining.back());
    SM::returnHello()->onTouchGame();
}

void OknoManager::createSettings() {
    const Rect frame = createOkno(root_z::kWindow, &OknoManager::closeOkno, FrameType::Settings);
    playSound(kClickSound);
    Sprite& header = addHeader(frame, 1);
    header.add<Label>({.at = header.pointAt(0.5f, 0.5f), .scale = 0.8f}, "OPTIONS", font::kPanel);
    add<SettingsPanel>({.z = window_z::kContent}, *this, frame);
}

void OknoManager::createCollectMegaBonus(bool canSpin) {
    createOkno(root_z::kWheel, &OknoManager::closeOknoMegaBonus, FrameType::Wheel);
    wheel_ = add<MegaBonusWheel>({.z = window_z::kAboveAll}, *this, canSpin);
}

MegaBonusWheel* OknoManager::wheel() const {
    return wheel_.get();
}

void OknoManager::closeOknoMegaBonus() {
    // The close button does nothing from the start of a spin until the prize has been counted, so
    // the window cannot go in the middle of it.
    if (wheel_->spinning())
        return;
    closeOkno();
    SM::returnGoldM()->Gold_plus_label();
}

void OknoManager::collectBonusEndRequest(bool granted) {
    LoaderLayer::closeWait();
    // The spinner is closed first and in any case; without a store the answer itself is dropped.
    if (auto* store = SM::returnPrPlus())
        store->wheelSpins().answerClaim(granted);
}

} // namespace slots
