/*
 * Carries a spin from the request to the screen. A claim is counted until its answer comes; a
 * grant then draws the sector, pays the prize and puts the spin in a queue. While the queue holds
 * anything, each update tries to show the front spin.
 */
#include "lobby/WheelSpins.h"

#include "foundation/LoaderLayer.h"
#include "foundation/ParseManagerPlus.h"
#include "lobby/BonusTimeManager.h"
#include "lobby/MegaBonusWheel.h"
#include "lobby/OknoManager.h"
#include "lobby/StatusManager.h"

#include <algorithm>

namespace slots {
namespace {

bool isInTheWay(const OknoManager* window) {
    return window->mustStay() || (window->wheel() && window->wheel()->spinning());
}

bool wheelStandsReady() {
    const OknoManager* window = SM::returnOkno();
    return window && window->wheel() && !window->wheel()->spinning();
}

/// Closes every other window and returns the wheel, which it opens if need be.
MegaBonusWheel& bringUpWheel() {
    for (OknoManager* window : OknoManager::openWindows()) {
        if (!window->wheel())
            window->closeOkno();
    }
    // The window opened here has to become the current one and hold a wheel, since the return
    // below dereferences both.
    if (!SM::returnOkno())
        OknoManager::create().createCollectMegaBonus(false);
    return *SM::returnOkno()->wheel();
}

} // namespace

void WheelSpins::claim() {
    ++unansweredClaims_;
    LoaderLayer::createWait();
    SM::returnPrPlus()->collectBonus();
}

void WheelSpins::answerClaim(bool granted) {
    // Read before the count goes down, because the decision to pay below depends on it.
    const bool claimed = unansweredClaims_ > 0;
    if (claimed)
        --unansweredClaims_;
    if (granted && (claimed || wheelStandsReady()))
        startRotateKolesoRequest();
}

void WheelSpins::startRotateKolesoRequest() {
    const WheelSpin spin{
        .sector = randomBelow(kDrawnSectors), .multiplier = SM::returnStatus()->getTimeBonus(), .free = true};
    SM::returnTimeBonus()->collectMegaBonus(spin.prize());
    SM::returnTimeBonus()->animationBtnBonus(false);
    showWhenPossible(spin);
}

void WheelSpins::showWhenPossible(const WheelSpin& spin) {
    waiting_.push_back(spin);
    // Switched on before the attempt, since showNext switches it off again when it empties the
    // queue.
    setUpdating(true);
    showNext();
}

void WheelSpins::showNext() {
    // A turning wheel counts as in the way, so queued spins are shown one after another.
    if (waiting_.empty() || SM::returnLoadLayer() || std::ranges::any_of(OknoManager::openWindows(), isInTheWay))
        return;
    bringUpWheel().turn(waiting_.front());
    waiting_.pop_front();
    setUpdating(!waiting_.empty());
}

} // namespace slots
