// Owns the scene: advances it one fixed step at a time, passes touches into it and draws it.
#pragma once

#include "scene/Node.h"
#include "scene/TouchDispatcher.h"

namespace engine {

class Director {
public:
    Director();

    /// In pixels. The game lays itself out for this size once; a host that is resized later scales the picture.
    [[nodiscard]] Vec2 windowSize() const { return windowSize_; }
    void setWindowSize(Vec2 size) { windowSize_ = size; }

    [[nodiscard]] Node& scene() { return scene_; }
    [[nodiscard]] TouchDispatcher& touches() { return touches_; }

    /// Advances every action, then calls every update, then destroys the nodes removed since the last step.
    void step();
    void draw(Canvas& canvas) const;
    /// `point` is in pixels from the bottom-left corner.
    void touch(TouchPhase phase, int finger, Vec2 point);

    /// While paused, steps and touches do nothing. Pausing cancels the touch in progress.
    void setPaused(bool paused);
    [[nodiscard]] bool paused() const { return paused_; }
    [[nodiscard]] std::uint64_t stepCount() const { return stepCount_; }

private:
    friend class Node;

    Vec2 windowSize_{1024, 768};
    TouchDispatcher touches_;
    Node scene_;
    std::vector<std::unique_ptr<Node>> removed_;
    std::vector<Node*> active_; // Kept between steps so that a step allocates nothing.
    std::uint64_t stepCount_ = 0;
    bool paused_ = false;
};

} // namespace engine
