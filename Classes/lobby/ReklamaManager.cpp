/*
 * Opening puts up a spinner and starts a timer that closes the window again. The answer to a coin
 * pack's save can close it too, and the advert queue is re-armed only if the lobby exists.
 */
#include "lobby/ReklamaManager.h"

#include "foundation/Depth.h"
#include "foundation/LoaderLayer.h"
#include "lobby/MainMenuLayer.h"

namespace slots {
namespace {

constexpr float kPatienceSeconds = 3;

} // namespace

void ReklamaManager::open_reklama(int id) {
    listenForTouches(touch_priority::kPromo);
    SM::crRek(*this);
    LoaderLayer::createWait();
    run(after(kPatienceSeconds, [this, id] {
        logLine("Promo %d has no content", id);
        closeWaitLayer();
    }));
}

void ReklamaManager::closeWaitLayer() {
    remove();
    LoaderLayer::closeWait();
    if (MainMenuLayer* lobby = SM::returnMenu())
        lobby->adverts().arm();
}

} // namespace slots
