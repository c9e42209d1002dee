// The base of everything that covers the game and waits for the player: windows, the shop, the VIP screens and the
// pay table. It swallows the touches that its buttons leave, and those answer only while no other modal layer covers
// it.
#pragma once

#include "foundation/Buttons.h"
#include "foundation/Depth.h"

namespace slots {

class ModalLayer : public Layer {
public:
    /// The open layer that is drawn above all the others, or null.
    [[nodiscard]] static ModalLayer* topmost();

    /// A button of this layer; `parent` is the layer itself or a node within it.
    Button& addModalButton(Node& parent, const Placement& placement, const ButtonArt& art, Callback onTap);

protected:
    /// For a layer that is no ordinary window; it comes before `beginModal` and the buttons.
    void setTouchPriorities(int body, int buttons);
    void beginModal();
    /// Only for a layer that hides and stays: removal ends it too.
    void endModal();

private:
    /// The z-order of the root layer's child that this layer is, or lies within.
    [[nodiscard]] int rootZ() const;

    int bodyPriority_ = touch_priority::kWindow;
    int buttonPriority_ = touch_priority::kWindowButtons;
};

} // namespace slots
