/*
 * Builds a button's faces, one sprite for each state with an optional caption as its child; a new
 * button and a changed one share the same fallbacks.
 */
#include "foundation/Buttons.h"

namespace slots {
namespace {

Sprite& setFace(Button& button, Button::State state, std::string_view background, std::string_view caption) {
    auto& face = button.setFace<Sprite>(state, background);
    if (!caption.empty())
        face.add<Sprite>({.at = face.pointAt(0.5f, 0.5f), .tag = kCaptionTag}, caption);
    return face;
}

} // namespace

Button& addButton(Node& parent, const Placement& placement, const ButtonArt& art, Callback onTap, int priority) {
    auto& button = parent.add<Button>(placement, std::move(onTap), priority);
    setButtonArt(button, art);
    return button;
}

void setButtonArt(Button& button, const ButtonArt& art) {
    setFace(button, Button::State::Normal, art.normal, art.caption);
    // The caption is a child of the face, so a pressedScale of 0.9 shrinks both together.
    setFace(button, Button::State::Pressed, art.pressed.empty() ? art.normal : art.pressed,
            art.pressedCaption.empty() ? art.caption : art.pressedCaption)
        .setScale(art.pressedScale);
    if (!art.disabled.empty())
        setFace(button, Button::State::Disabled, art.disabled, art.caption);
}

} // namespace slots
