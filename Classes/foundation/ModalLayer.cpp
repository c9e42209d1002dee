/*
 * Keeps the open modal layers in a list in SM, which beginModal joins and endModal leaves. Each
 * button asks topmost whether its own layer is in front, so covering a layer silences its buttons
 * without changing them.
 */
#include "foundation/ModalLayer.h"

#include <algorithm>

namespace slots {

ModalLayer* ModalLayer::topmost() {
    ModalLayer* top = nullptr;
    for (const auto& modal : SM::shared().modals) {
        // With equal z-orders the later entry wins, which is the layer opened last.
        if (modal && (!top || modal->rootZ() >= top->rootZ()))
            top = modal.get();
    }
    return top;
}

Button& ModalLayer::addModalButton(Node& parent, const Placement& placement, const ButtonArt& art, Callback onTap) {
    Button& button = addButton(parent, placement, art, std::move(onTap), buttonPriority_);
    button.answerOnlyIf([this] { return topmost() == this; });
    return button;
}

void ModalLayer::setTouchPriorities(int body, int buttons) {
    bodyPriority_ = body;
    buttonPriority_ = buttons;
}

void ModalLayer::beginModal() {
    // Leaving first prevents a double entry when a layer begins again, and moves it to the end of
    // the list.
    endModal();
    SM::shared().modals.emplace_back(*this);
    listenForTouches(bodyPriority_);
}

void ModalLayer::endModal() {
    std::erase_if(SM::shared().modals, [this](const auto& modal) { return !modal || modal.get() == this; });
    stopListening();
}

int ModalLayer::rootZ() const {
    // The root layer is the scene's only child, so its children are the nodes two levels below the top.
    const Node* node = this;
    // For scene, root, window, panel, the climb from the panel stops at the window, whose parent's
    // parent is the scene.
    while (node->parent() && node->parent()->parent() && node->parent()->parent()->parent())
        node = node->parent();
    return node->z();
}

} // namespace slots
