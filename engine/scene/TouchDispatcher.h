// Hands touches to the listening layers in the order of their priorities. It follows one finger at a time, so a
// second finger never disturbs the first.
#pragma once

#include "scene/Layer.h"

#include <optional>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class TouchDispatcher {
public:
    void add(Layer& layer, int priority, Claim claim);
    void remove(const Layer& layer);

    void dispatch(TouchPhase phase, int finger, Vec2 point);
    /// Ends the touch in progress, if there is one, without its taking effect.
    void cancel();

private:
    struct Listener {
        Handle<Layer> layer;
        int priority;
        Claim claim;
    };

    void begin(int finger, Vec2 point);
    void notifyClaimants(TouchPhase phase, Vec2 point);
    [[nodiscard]] bool isListening(const Layer* layer) const;

    std::vector<Listener> listeners_; // In the order in which they are asked.
    std::vector<Handle<Layer>> claimants_;
    std::optional<int> finger_;
};

} // namespace engine
