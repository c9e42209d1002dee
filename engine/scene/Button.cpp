/*
 * Follows a press from start to finish. A touch is taken only if it begins where the button
 * answers; moving off and back switches the picture, and lifting the finger on the button makes
 * the call-back. held_ marks an accepted press until it ends, is cancelled or the button is
 * disabled.
 */
#include "scene/Button.h"

#include <utility>

namespace engine {

Button::Button(Callback onTap, int priority) : onTap_(std::move(onTap)) {
    setAnchor({0.5f, 0.5f});
    listenForTouches(priority);
}

Node* Button::face(State state) const {
    return faces_[static_cast<std::size_t>(state)].get();
}

void Button::useFace(State state, Node& face) {
    if (Node* earlier = this->face(state))
        earlier->remove();
    faces_[static_cast<std::size_t>(state)] = face;
    if (state == State::Normal)
        setSize(face.size());
    // A new normal picture may have changed the size, so all the pictures are centred again.
    for (const Handle<Node>& each : faces_) {
        if (each)
            each->setPosition(pointAt(0.5f, 0.5f));
    }
    setState(state_);
}

void Button::setState(State state) {
    state_ = state;
    const Node* shown = face(state) ? face(state) : face(State::Normal);
    for (const Handle<Node>& each : faces_) {
        if (each)
            each->setVisible(each.get() == shown);
    }
}

void Button::setEnabled(bool enabled) {
    if (enabled == this->enabled())
        return;
    held_ = false;
    setState(enabled ? State::Normal : State::Disabled);
}

void Button::answerOnlyIf(std::function<bool()> condition) {
    condition_ = std::move(condition);
}

bool Button::answersAt(Vec2 point) const {
    return enabled() && showing() && boxInWindow().contains(point) && (!condition_ || condition_());
}

bool Button::touchBegan(Vec2 point) {
    held_ = answersAt(point);
    touchMoved(point);
    return held_;
}

void Button::touchMoved(Vec2 point) {
    if (held_)
        setState(answersAt(point) ? State::Pressed : State::Normal);
}

void Button::touchEnded(Vec2 point) {
    const bool tapped = held_ && answersAt(point);
    // Ends the press before the call-back runs, so nothing here touches the button after it.
    // `tapped` has to be worked out first, as this clears held_.
    touchCancelled();
    if (tapped && onTap_)
        onTap_();
}

void Button::touchCancelled() {
    // Without a press the state is left alone, which keeps a disabled button disabled.
    if (std::exchange(held_, false))
        setState(State::Normal);
}

} // namespace engine
