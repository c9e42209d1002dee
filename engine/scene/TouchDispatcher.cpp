/*
 * Follows one finger from its first touch to its end. At the start, listeners are asked in order
 * and those that claim the touch are remembered; later phases go to these claimants alone, and
 * anything but a move forgets them. Layers are held by handles and checked again before each call,
 * since a call-back may remove one.
 */
#include "scene/TouchDispatcher.h"

#include <algorithm>

namespace engine {

void TouchDispatcher::add(Layer& layer, int priority, Claim claim) {
    remove(layer);
    // The lower bound puts a newcomer before its equals, so the newest is asked first.
    listeners_.insert(std::ranges::lower_bound(listeners_, priority, {}, &Listener::priority),
                      {layer, priority, claim});
}

void TouchDispatcher::remove(const Layer& layer) {
    // Entries whose layers are gone are cleared on the way.
    std::erase_if(listeners_, [&](const Listener& entry) { return !entry.layer || entry.layer.get() == &layer; });
}

void TouchDispatcher::dispatch(TouchPhase phase, int finger, Vec2 point) {
    if (finger_ && finger != *finger_)
        return;
    if (phase == TouchPhase::Began)
        begin(finger, point);
    else
        notifyClaimants(phase, point);
}

void TouchDispatcher::cancel() {
    notifyClaimants(TouchPhase::Cancelled, {});
}

void TouchDispatcher::begin(int finger, Vec2 point) {
    cancel(); // The host may have lost the end of this finger's last touch.
    finger_ = finger;
    // Listeners come and go while they are asked, so a copy of the list is walked.
    for (const Listener& listener : std::vector(listeners_)) {
        if (!isListening(listener.layer.get()) || !listener.layer->touchBegan(point))
            continue;
        claimants_.push_back(listener.layer);
        if (listener.claim == Claim::Swallow)
            break;
    }
}

void TouchDispatcher::notifyClaimants(TouchPhase phase, Vec2 point) {
    const std::vector<Handle<Layer>> claimants = claimants_;
    // When the touch is over, claimants and finger are cleared before the call-backs, so a
    // cancel() made from one finds nothing left to notify.
    if (phase != TouchPhase::Moved) {
        claimants_.clear();
        finger_.reset();
    }
    for (const Handle<Layer>& claimant : claimants) {
        if (!isListening(claimant.get()))
            continue;
        if (phase == TouchPhase::Moved)
            claimant->touchMoved(point);
        else if (phase == TouchPhase::Ended)
            claimant->touchEnded(point);
        else
            claimant->touchCancelled();
    }
}

bool TouchDispatcher::isListening(const Layer* layer) const {
    return layer && layer->inScene() &&
           std::ranges::any_of(listeners_, [layer](const Listener& entry) { return entry.layer.get() == layer; });
}

} // namespace engine
