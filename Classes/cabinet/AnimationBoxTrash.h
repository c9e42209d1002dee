// Machine 4's mouse. It sits on its bag, and fetches the umbrella when the bet is high enough for an extra life.
#pragma once

#include "foundation/Prelude.h"

namespace slots {

class AnimationBoxTrash : public Sprite {
public:
    /// The z-order at which it starts.
    static constexpr int kBeforeBag = 3;

    AnimationBoxTrash(Vec2 pictureSize, Sprite& umbrella);

    void animationChangeTotalBetUp();
    void animationChangeTotalBetDown();

private:
    void sitOnBag(std::string_view frame);

    Vec2 pictureSize_;
    Handle<Sprite> umbrella_;
};

} // namespace slots
