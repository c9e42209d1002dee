/*
 * Runs the time bonus countdown and paints it on the button of the lobby of the moment, if there
 * is one. `TimeBonus` takes in a new state; `RunTime` counts it down once a second and at zero
 * asks for the next one.
 */
#include "lobby/BonusTimeManager.h"

#include "cabinet/GoldManager.h"
#include "foundation/Buttons.h"
#include "foundation/ParseManagerPlus.h"
#include "lobby/OknoManager.h"
#include "lobby/TimeBonusRules.h"

namespace slots {
namespace {

constexpr int kCountdownTag = 777;
constexpr float kAskAgainDelay = 2;

constexpr const char* kOfflineText = "Offline";
constexpr const char* kReadyText = "Get bonus";

} // namespace

std::unique_ptr<Node> BonusTimeManager::createBTN() {
    auto container = std::make_unique<Node>();
    button_ =
        addButton(*container, {}, {.normal = "mega_bonus_Circle0.png"}, [] { SM::returnTimeBonus()->collectBonus(); });
    label_ = container->add<Label>({.at = {0, -0.375f * button_->box().height}, .scale = 0.8f, .z = 3},
                                   ready_ ? kReadyText : kOfflineText, font::kPanel, Align::Centre);
    return container;
}

void BonusTimeManager::removeBTN() {
    button_ = nullptr;
    label_ = nullptr;
}

void BonusTimeManager::TimeBonus(int seconds) {
    // Without this a second countdown would run beside the old one, each taking its seconds from
    // `secondsLeft_`.
    stopAction(kCountdownTag);
    requestPending_ = false;
    ready_ = seconds == kReady;
    if (seconds == kOffline) {
        showText(kOfflineText);
    } else if (ready_) {
        showText(kReadyText);
    } else {
        secondsLeft_ = seconds;
        RunTime();
    }
    animationBtnBonus(ready_);
}

void BonusTimeManager::RunTime() {
    if (secondsLeft_ < 1) {
        // Until the next `TimeBonus` clears this, `collectBonus` ignores taps.
        requestPending_ = true;
        run(after(kAskAgainDelay, [] { SM::returnPrPlus()->zaprosBonusTimeNoOffline(); }));
        return;
    }
    // Shown before it is lowered: 3 gives texts for 3, 2 and 1, and the call after that finds 0
    // and asks.
    showText(time_bonus::countdownText(secondsLeft_));
    --secondsLeft_;
    run(after(1, [this] { RunTime(); }), kCountdownTag);
}

void BonusTimeManager::showText(std::string text) {
    if (label_)
        label_->setText(std::move(text));
}

void BonusTimeManager::animationBtnBonus(bool on) {
    if (!button_)
        return;
    Node& face = *button_->face(Button::State::Normal);
    // The ready animation repeats forever, so it must be stopped before another starts.
    face.stopActions();
    face.run(on ? forever(animate("anim_mega_bonus_btn")) : animate("anim_mega"));
}

void BonusTimeManager::collectBonus() const {
    if (requestPending_)
        return;
    playSound(kClickSound);
    // The window opens during the countdown too; `ready_` tells it which case it has.
    OknoManager::create().createCollectMegaBonus(ready_);
}

void BonusTimeManager::collectMegaBonus(Coins coins) {
    SM::returnGoldM()->Gold_plus(coins);
    SM::returnParse()->setDataParse(0, coins, 0, SaveType::Plain);
}

} // namespace slots
