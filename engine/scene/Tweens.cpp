// The actions that change a node gradually: moves, turns, fades and frame animations.
#include "scene/Actions.h"

#include "Runtime.h"
#include "scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

/// Absorbs rounding, so that 0.2 s is exactly twelve steps.
constexpr double kSlack = 1e-5;

// Maps a progress of 0 to 1 onto the curve. The back curves leave that range: BackOut at 0.5 gives
// about 1.088, so the functions that show it must cope with values beyond the end.
float eased(Ease ease, float t) {
    constexpr float kPi = std::numbers::pi_v<float>;
    constexpr float kOvershoot = 1.70158f;
    const auto backIn = [](float x, float overshoot) { return x * x * ((overshoot + 1) * x - overshoot); };
    switch (ease) {
    case Ease::SineOut:
        return std::sin(t * kPi / 2);
    case Ease::SineInOut:
        return (1 - std::cos(t * kPi)) / 2;
    case Ease::BackOut:
        return 1 - backIn(1 - t, kOvershoot);
    case Ease::BackInOut:
        return t < 0.5f ? backIn(2 * t, kOvershoot * 1.525f) / 2 : 1 - backIn(2 - 2 * t, kOvershoot * 1.525f) / 2;
    case Ease::Linear:
        break;
    }
    return t;
}

/// Runs a progress from 0 to 1 over a duration. On its own it is a delay.
class Tween : public Motion {
public:
    explicit Tween(float duration, Ease ease = Ease::Linear) : duration_(duration), ease_(ease) {}

    // Starting again rewinds the clock and lets begin() read the node afresh, so one tween can be
    // played repeatedly.
    void start(Node& target) final {
        elapsed_ = 0;
        begin(target);
    }
    // Returns nothing while the tween runs, and on finishing the part of this step that it did not
    // need: with a duration of 0.25 and steps of 0.1, the third call returns 0.05. A duration of
    // zero finishes at the first call and returns the whole step.
    std::optional<double> advance(Node& target, double seconds, const bool& /*stopped*/) final {
        elapsed_ += seconds;
        if (duration_ > 0 && elapsed_ + kSlack < duration_) {
            show(target, eased(ease_, static_cast<float>(elapsed_ / duration_)));
            return std::nullopt;
        }
        // Shows exactly 1, not the eased value, so rounding in a curve cannot leave the node off
        // its target.
        show(target, 1);
        return std::clamp(elapsed_ - duration_, 0.0, seconds);
    }

protected:
    virtual void begin(Node& /*target*/) {}
    virtual void show(Node& /*target*/, float /*progress*/) {}
    void setDuration(float duration) { duration_ = duration; }

private:
    double duration_;
    double elapsed_ = 0;
    Ease ease_;
};

/// A tween made of two functions: `read` takes the starting value, and `write` shows a progress from it.
template <typename Read, typename Write>
Action tween(float seconds, Ease ease, Read read, Write write) {
    class Composed final : public Tween {
    public:
        Composed(float duration, Ease ease, Read read, Write write)
            : Tween(duration, ease), read_(read), write_(write) {}

    private:
        // The starting value is read when the action starts, not when it is made. std::invoke
        // accepts member functions such as &Node::scale as well as lambdas.
        void begin(Node& target) override { from_ = std::invoke(read_, target); }
        void show(Node& target, float progress) override { write_(target, from_, progress); }

        Read read_;
        Write write_;
        std::invoke_result_t<Read, Node&> from_{};
    };
    return {std::make_unique<Composed>(seconds, ease, read, write)};
}

/// Follows `path(start, progress)`, shifted by whatever else has moved the node meanwhile.
template <typename Path>
Action travel(float seconds, Ease ease, Path path) {
    struct Journey {
        Vec2 start;
        Vec2 lastPlace;
        Vec2 shift;
    };
    const auto depart = [](Node& node) { return Journey{node.position(), node.position(), {}}; };
    return tween(seconds, ease, depart, [path](Node& node, Journey& journey, float t) {
        // Whatever moved the node since the last call is added to the shift. If a path of 100 is
        // at 50 and something else moves the node to 60, the shift becomes 10 and the path ends at
        // 110, so two moves at once add up.
        journey.shift = journey.shift + (node.position() - journey.lastPlace);
        journey.lastPlace = path(journey.start, t) + journey.shift;
        node.setPosition(journey.lastPlace);
    });
}

Vec2 between(Vec2 from, Vec2 to, float t) {
    return from * (1 - t) + to * t;
}

// Starts from the given opacity, whatever the node's own is.
Action fade(float seconds, float from, float to) {
    return tween(
        seconds, Ease::Linear, [from](Node&) { return from; },
        [to](Node& node, float start, float t) {
            // The linear ease keeps a fade between 0 and 255 in that range, so the cast cannot
            // wrap; halfway, 127.5 rounds to 128.
            node.setOpacity(static_cast<std::uint8_t>(std::lround(std::lerp(start, to, t))));
        });
}

class FrameAnimation final : public Tween {
public:
    FrameAnimation(std::string name, std::optional<float> secondsPerFrame)
        : Tween(0), name_(std::move(name)), secondsPerFrame_(secondsPerFrame) {}

private:
    void begin(Node& target) override {
        sprite_ = dynamic_cast<Sprite*>(&target);
        // The animation is looked up at the first start and kept for later ones. Without it the
        // duration stays zero and the tween ends at once.
        if (!animation_)
            animation_ = assets().animation(name_);
        if (animation_)
            setDuration(secondsPerFrame_.value_or(animation_->secondsPerFrame) * frameCount());
    }
    void show(Node& /*target*/, float progress) override {
        if (!sprite_ || !animation_ || animation_->frames.empty())
            return;
        // At progress 1 the index equals the count, so it is held to the last frame: of 4 frames,
        // 0.5 shows index 2 and 1 shows index 3.
        const auto index = static_cast<std::size_t>(progress * frameCount());
        sprite_->setFrame(animation_->frames[std::min(index, animation_->frames.size() - 1)]);
    }
    [[nodiscard]] float frameCount() const { return static_cast<float>(animation_->frames.size()); }

    std::string name_;
    std::optional<float> secondsPerFrame_;
    AnimationPtr animation_;
    Sprite* sprite_ = nullptr;
};

} // namespace

Action delay(float seconds) {
    return {std::make_unique<Tween>(seconds)};
}

Action moveBy(float seconds, Vec2 offset, Ease ease) {
    return travel(seconds, ease, [offset](Vec2 start, float t) { return start + offset * t; });
}

Action moveTo(float seconds, Vec2 position, Ease ease) {
    return travel(seconds, ease, [position](Vec2 start, float t) { return between(start, position, t); });
}

Action bezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 end) {
    return travel(seconds, Ease::Linear, [=](Vec2 start, float t) {
        const float u = 1 - t;
        return start * (u * u * u) + firstControl * (3 * u * u * t) + secondControl * (3 * u * t * t) +
               end * (t * t * t);
    });
}

Action scaleTo(float seconds, float scale, Ease ease) {
    return scaleTo(seconds, Vec2{scale, scale}, ease);
}

Action scaleTo(float seconds, Vec2 scale, Ease ease) {
    return tween(seconds, ease, &Node::scale,
                 [scale](Node& node, Vec2 from, float t) { node.setScale(between(from, scale, t)); });
}

Action rotateBy(float seconds, float degrees, Ease ease) {
    // The angle is not wrapped, so 720 makes two full turns.
    return tween(seconds, ease, &Node::rotation,
                 [degrees](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

Action rotateTo(float seconds, float degrees, Ease ease) {
    return tween(seconds, ease, &Node::rotation, [degrees](Node& node, float from, float t) {
        // The remainder lies within -180 to 180, so the shorter way is taken: from 350 to 10 it is
        // 20, and the angle runs from -10 to 10.
        node.setRotation(degrees - std::remainder(degrees - from, 360.0f) * (1 - t));
    });
}

Action fadeIn(float seconds) {
    return fade(seconds, 0, 255);
}

Action fadeOut(float seconds) {
    return fade(seconds, 255, 0);
}

Action animate(const std::string& animation) {
    return {std::make_unique<FrameAnimation>(animation, std::nullopt)};
}

Action animate(const std::string& animation, float secondsPerFrame) {
    return {std::make_unique<FrameAnimation>(animation, secondsPerFrame)};
}

Action showFrame(std::string frame) {
    // The frame is looked up by name when this function runs, not when the action is made; a node
    // that is not a sprite is left as it is.
    return change([frame = std::move(frame)](Node& node) {
        if (auto* sprite = dynamic_cast<Sprite*>(&node))
            sprite->setFrame(frame);
    });
}

} // namespace engine
