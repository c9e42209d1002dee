// A node that can take touches.
#pragma once

#include "scene/Node.h"

namespace engine {

/// What becomes of a touch that a layer has claimed.
enum class Claim { Swallow, PassOn };

class Layer : public Node {
public:
    /// Lower priorities are asked first, and among equals the newest listener. A layer is asked while it is in the
    /// scene, even when hidden. Calling this again changes the priority and makes it the newest.
    void listenForTouches(int priority, Claim claim = Claim::Swallow);
    void stopListening();

protected:
    /// Returns whether the layer claims the touch; only then does it hear the rest. Points are in the window.
    virtual bool touchBegan(Vec2 /*point*/) { return true; }
    virtual void touchMoved(Vec2 /*point*/) {}
    virtual void touchEnded(Vec2 /*point*/) {}
    virtual void touchCancelled() {}

private:
    friend class TouchDispatcher;
};

} // namespace engine
