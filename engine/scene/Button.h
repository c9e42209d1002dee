// A picture that acts when a touch begins and ends on it.
#pragma once

#include "scene/Layer.h"

#include <array>

namespace engine {

class Button : public Layer {
public:
    static constexpr int kDefaultPriority = -128;

    enum class State { Normal, Pressed, Disabled };

    explicit Button(Callback onTap, int priority = kDefaultPriority);

    /// Gives one state its picture, in place of any earlier one. The normal picture sets the button's size, and
    /// stands in for a state that has none.
    template <std::derived_from<Node> T, typename... Arguments>
    T& setFace(State state, Arguments&&... arguments) {
        T& face = add<T>({}, std::forward<Arguments>(arguments)...);
        useFace(state, face);
        return face;
    }
    [[nodiscard]] Node* face(State state) const;

    /// A disabled button shows its disabled picture, drops a press in progress and lets touches pass.
    void setEnabled(bool enabled);
    [[nodiscard]] bool enabled() const { return state_ != State::Disabled; }
    /// A further condition for answering, asked when a touch begins and when it ends. The picture is not affected.
    void answerOnlyIf(std::function<bool()> condition);

protected:
    bool touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    void touchCancelled() override;

private:
    void useFace(State state, Node& face);
    void setState(State state);
    [[nodiscard]] bool answersAt(Vec2 point) const;

    Callback onTap_;
    std::function<bool()> condition_;
    std::array<Handle<Node>, 3> faces_;
    State state_ = State::Normal;
    bool held_ = false;
};

} // namespace engine
