/*
 * Runs each step over a list of active nodes, first for actions and then for updates. Removed
 * nodes are destroyed only at the end, so the list's pointers last through both passes.
 */
#include "scene/Director.h"

namespace engine {

Director::Director() {
    scene_.enterScene();
}

void Director::step() {
    if (paused_)
        return;
    ++stepCount_;
    active_.clear();
    scene_.collectActive(active_);
    for (Node* node : active_)
        node->advanceActions(stepCount_);
    for (Node* node : active_) {
        // An action or an earlier update in this step may have removed the node or ended its
        // updates.
        if (node->inScene_ && node->updating_)
            node->update();
    }
    removed_.clear();
}

void Director::draw(Canvas& canvas) const {
    scene_.visitVisible({}, [&canvas](const Node& node, const Transform& toWindow) { node.draw(canvas, toWindow); });
}

void Director::touch(TouchPhase phase, int finger, Vec2 point) {
    if (!paused_)
        touches_.dispatch(phase, finger, point);
}

void Director::setPaused(bool paused) {
    paused_ = paused;
    if (paused)
        touches_.cancel();
}

} // namespace engine
