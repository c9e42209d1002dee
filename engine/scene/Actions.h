// Timed actions, the words in which choreography is written:
//
//     hive.run(sequence(delay(0.4f), call([this] { soundPush(); }), animate("Drellamy_os")));
//
// An action begins with the step after the one that ran it. Time left over by one part of a sequence goes to the next,
// so long chains do not drift. Times are in seconds, angles in degrees clockwise.
#pragma once

#include "core/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Node;

/// The running part of an action.
class Motion {
public:
    virtual ~Motion() = default;

    /// Called before the first `advance`, and again for every repetition.
    virtual void start(Node& target) = 0;
    /// Returns the time left over once it is complete. `stopped` turns true when a call-back stops the action.
    [[nodiscard]] virtual std::optional<double> advance(Node& target, double seconds, const bool& stopped) = 0;
};

/// Does nothing until a node runs it.
struct [[nodiscard]] Action {
    std::unique_ptr<Motion> motion;
};

enum class Ease { Linear, SineOut, SineInOut, BackOut, BackInOut };

using Callback = std::function<void()>;

Action delay(float seconds);
Action call(Callback callback);
/// A call-back that acts on another node than the one that runs it; it is skipped if `subject` is gone by then.
Action call(Node& subject, Callback callback);
/// A call-back that is given the node that runs it.
Action change(std::function<void(Node&)> effect);
/// A delay and then a call-back.
Action after(float seconds, Callback callback);
/// `count` calls in all, `interval` apart, the first after `firstDelay`.
Action schedule(float firstDelay, float interval, int count, Callback callback);

Action sequence(std::vector<Action> actions);
template <std::same_as<Action>... Actions>
Action sequence(Actions... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return sequence(std::move(list));
}
Action repeat(int times, Action action);
/// Repeats the sequence of its arguments without end.
Action forever(Action action);
template <std::same_as<Action>... Actions>
Action forever(Action first, Action second, Actions... rest) {
    return forever(sequence(std::move(first), std::move(second), std::move(rest)...));
}

/// Moves that run at once on one node add up.
Action moveBy(float seconds, Vec2 offset, Ease ease = Ease::Linear);
Action moveTo(float seconds, Vec2 position, Ease ease = Ease::Linear);
Action jumpTo(Vec2 position);
/// A cubic curve from the node's position.
Action bezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 end);
Action scaleTo(float seconds, float scale, Ease ease = Ease::Linear);
Action scaleTo(float seconds, Vec2 scale, Ease ease = Ease::Linear);
Action rotateBy(float seconds, float degrees, Ease ease = Ease::Linear);
/// Takes the shorter way round.
Action rotateTo(float seconds, float degrees, Ease ease = Ease::Linear);
/// From transparent to opaque.
Action fadeIn(float seconds);
/// From opaque to transparent.
Action fadeOut(float seconds);
Action show();
Action hide();
Action removeSelf();

/// For sprites. The last frame stays; an animation that is missing completes at once.
Action animate(const std::string& animation);
/// The same frames at another pace.
Action animate(const std::string& animation, float secondsPerFrame);
Action showFrame(std::string frame);

} // namespace engine
