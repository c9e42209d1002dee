// The actions that order others in time: call-backs, sequences and repetitions.
#include "scene/Actions.h"

#include "scene/Node.h"

namespace engine {
namespace {

// Takes no time: it hands back all the seconds it was given, so the next part of a sequence begins
// within the same step.
class Instant final : public Motion {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    void start(Node& /*target*/) override {}
    std::optional<double> advance(Node& target, double seconds, const bool& /*stopped*/) override {
        effect_(target);
        return seconds;
    }

private:
    std::function<void(Node&)> effect_;
};

// Runs its parts in order, giving each the seconds that the one before left over. Several can
// finish in one call: out of 0.5 seconds, a delay of 0.4 leaves 0.1 for the next part.
class Sequence final : public Motion {
public:
    explicit Sequence(std::vector<Action> parts) : parts_(std::move(parts)) {}

    void start(Node& target) override { startPart(0, target); }
    std::optional<double> advance(Node& target, double seconds, const bool& stopped) override {
        while (current_ < parts_.size()) {
            const auto leftOver = parts_[current_].motion->advance(target, seconds, stopped);
            // Without a left-over time the part is still running, and current_ stays on it for the
            // next step. `stopped` is a reference, so a stop made by a call-back during this very
            // advance is seen here, before another part can start.
            if (!leftOver || stopped)
                return std::nullopt;
            seconds = *leftOver;
            // A part starts only when its turn comes, after the effects of those before it. Past
            // the last part this just moves current_ to the end, which finishes the loop.
            startPart(current_ + 1, target);
        }
        return seconds;
    }

private:
    void startPart(std::size_t index, Node& target) {
        current_ = index;
        if (index < parts_.size())
            parts_[index].motion->start(target);
    }

    std::vector<Action> parts_;
    std::size_t current_ = 0;
};

class Repetition final : public Motion {
public:
    /// Without a count it never ends.
    Repetition(std::optional<int> count, Action body) : count_(count), body_(std::move(body)) {}

    // Leaves the body alone, since advance starts it at the beginning of each round. A count of 0
    // therefore completes without ever starting it.
    void start(Node& /*target*/) override {
        done_ = 0;
        midRound_ = false;
    }
    std::optional<double> advance(Node& target, double seconds, const bool& stopped) override {
        while (!count_ || done_ < *count_) {
            const bool freshRound = !midRound_;
            if (freshRound)
                body_.motion->start(target);
            const auto leftOver = body_.motion->advance(target, seconds, stopped);
            // A body that is not finished is resumed by the next step instead of being started
            // again. The check below asks for a fresh round because a round carried over from an
            // earlier step may end now without using any of these seconds, although its body does
            // take time.
            midRound_ = !leftOver;
            // An endless body that takes no time runs once a step.
            if (!leftOver || stopped || (!count_ && freshRound && *leftOver >= seconds))
                return std::nullopt;
            seconds = *leftOver;
            ++done_;
        }
        return seconds;
    }

private:
    std::optional<int> count_;
    Action body_;
    std::int64_t done_ = 0;
    bool midRound_ = false;
};

} // namespace

Action change(std::function<void(Node&)> effect) {
    return {std::make_unique<Instant>(std::move(effect))};
}

Action call(Callback callback) {
    return change([callback = std::move(callback)](Node&) { callback(); });
}

Action call(Node& subject, Callback callback) {
    // The closure may run long after this call, so it holds a handle, which reads as empty once
    // the subject is removed.
    return change([subject = Handle<Node>(subject), callback = std::move(callback)](Node&) {
        if (subject)
            callback();
    });
}

Action after(float seconds, Callback callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

Action schedule(float firstDelay, float interval, int count, Callback callback) {
    // Needed because the first call stands outside the repetition below and would happen even for
    // a count of 0.
    if (count < 1)
        return delay(0);
    // The call-back is copied here because the next line still needs it.
    Action first = after(firstDelay, callback);
    // With a first delay of 1, an interval of 0.5 and a count of 3, the calls come at 1, 1.5 and 2
    // seconds.
    return sequence(std::move(first), repeat(count - 1, after(interval, std::move(callback))));
}

Action sequence(std::vector<Action> actions) {
    return {std::make_unique<Sequence>(std::move(actions))};
}

Action repeat(int times, Action action) {
    return {std::make_unique<Repetition>(times, std::move(action))};
}

Action forever(Action action) {
    return {std::make_unique<Repetition>(std::nullopt, std::move(action))};
}

Action jumpTo(Vec2 position) {
    return change([position](Node& node) { node.setPosition(position); });
}

Action show() {
    return change([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return change([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return change(&Node::remove);
}

} // namespace engine
