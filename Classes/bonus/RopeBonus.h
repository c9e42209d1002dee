// What the rope games of machines 6 and 10 share. A monkey pulls one of five swinging ropes and brings down either a
// banana or something heavy; its hat, worn at a high bet, takes the first blow.
#pragma once

#include "bonus/PickBonus.h"

namespace slots {

class RopeBonus : public PickBonus {
protected:
    /// The frames that the shared steps show.
    struct Dress {
        const char* background;
        const char* ropeSegment;
        float segmentHeight;
        const char* ropeEnd;
        const char* restingMonkey;
        const char* restingHat;
    };

    // The depths of the content, from back to front.
    static constexpr int kObjectZ = -7;
    static constexpr int kMonkeyZ = -5;
    static constexpr int kFallingZ = -4;
    static constexpr int kLabelZ = -3;
    static constexpr int kDebrisZ = 5;

    static constexpr int kRopeSegments = 9;
    /// What falls is drawn a little larger than the monkey, and hangs just below its position.
    static constexpr float kBlowScale = 1.05f;
    static constexpr Vec2 kHangingAnchor{0.5f, 1.07f};

    explicit RopeBonus(const Dress& dress);

    /// The monkey at the left of the ropes, with its hat on if there is an extra life.
    void addMonkey(float height, std::string_view hatFrame);
    /// Stills the monkey and the chosen rope. The rope gives way after `seconds`; then its end and this many of its
    /// segments vanish, from the top down.
    void pullRope(float seconds, int vanishingSegments);
    /// A heavy thing above the chosen rope, hidden until it falls.
    Sprite& addWeight(std::string_view frame);
    /// The multiplier leaps up from this height over the chosen rope, by `rise` window heights, and settles.
    void animCreateLabel(float height, float rise, Color color);
    /// The steps that close a won pick. The last multiplier stays in view for a while before the super game.
    Action endWonStade();
    /// The hat has taken the blow ("two chance": a second chance).
    void animMonkeyTwoChance();
    /// Stills the monkey, turns it to the chosen object and takes the marks off both.
    void faceChoice();

    [[nodiscard]] float ropeX() const { return chosen<Node>().position().x; }
    [[nodiscard]] float monkeyY() const { return monkey_->position().y; }

    Handle<Sprite> monkey_;
    Handle<Sprite> hat_;

private:
    void buildObjects() final;
    [[nodiscard]] bool covers(int index, Vec2 point) const final;
    Action restAndEndStade();

    Dress dress_;
};

} // namespace slots
