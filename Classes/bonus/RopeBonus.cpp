/*
 * Hangs five swinging ropes to pick from and plays the steps that follow a pull. The constructor
 * keeps the dress and sets the background, and buildObjects offers the ropes as the objects of the
 * pick. The remaining steps are for derived games: still the monkey and drop the rope, add a
 * weight or a label, then close the pick. The monkey and hat handles are filled by addMonkey, so
 * it must come before any step that touches them.
 */
#include "bonus/RopeBonus.h"

#include <cmath>

namespace slots {
namespace {

constexpr int kRopes = 5;
constexpr int kBackgroundZ = -20;
/// The segments take the tags after this one, from the bottom up.
constexpr int kRopeEndTag = 100;

// In window heights.
constexpr float kFirstRope = -0.4f;
constexpr float kElbowRoom = 0.15f;

// In design units from the point where a rope hangs.
constexpr float kLowestSegment = 522;
constexpr float kRopeLength = 582;
constexpr float kTouchReach = 40;

/// Each rope has a pace of its own, so that they drift out of step.
Action swinging() {
    // A lag of 0 to 11 gives 1.51 to 1.62 seconds each way. The two turns cancel out, so the rope
    // comes back to upright.
    const float seconds = 1.51f + 0.01f * drawLag();
    return forever(rotateBy(seconds, 1), rotateBy(seconds, -1));
}

} // namespace

RopeBonus::RopeBonus(const Dress& dress) : PickBonus({.lifeItem = true}), dress_(dress) {
    addBackground(dress.background, kBackgroundZ);
}

void RopeBonus::buildObjects() {
    for (int index = 0; index < kRopes; ++index) {
        auto& rope = offer(addContent<Node>({.at = fromMiddle(kFirstRope + 0.2f * index, 1), .z = kObjectZ}));
        for (int segment = 0; segment < kRopeSegments; ++segment) {
            const float height = segment * dress_.segmentHeight - kLowestSegment;
            rope.add<Sprite>({.at = {0, height}, .z = 1, .tag = kRopeEndTag + 1 + segment}, dress_.ropeSegment);
        }
        rope.add<Sprite>({.at = {0, -kLowestSegment}, .anchor = {0.5f, 1}, .z = 1, .tag = kRopeEndTag}, dress_.ropeEnd);
        rope.run(swinging());
    }
}

// The strip that takes a touch ignores the swing: one degree moves the foot of the rope by about
// 10 units, well within the 40 allowed to each side. Its 582 units downwards reach 60 past the
// point where the end piece starts.
bool RopeBonus::covers(int index, Vec2 point) const {
    if (inSuperGame())
        return PickBonus::covers(index, point);
    const Vec2 offset = point - object<Node>(index).position();
    const float reach = kTouchReach * uiScale();
    return std::abs(offset.x) < reach && offset.y > -kRopeLength * uiScale() && offset.y < reach;
}

void RopeBonus::addMonkey(float height, std::string_view hatFrame) {
    // It waits beside the first rope in a window of any width, clear of the rope's end and of the picture's edge.
    monkey_ =
        addContent({.at = {fromMiddle(kFirstRope - kElbowRoom, 0).x, height}, .z = kMonkeyZ}, dress_.restingMonkey);
    hat_ =
        monkey_->add<Sprite>({.at = monkey_->pointAt(0, 1), .anchor = {0, 1}, .z = 5, .visible = extraLife}, hatFrame);
}

void RopeBonus::pullRope(float seconds, int vanishingSegments) {
    monkey_->stopActions();
    hat_->stopActions();
    auto& rope = chosen<Node>();
    rope.stopActions();
    rope.setRotation(0);
    rope.run(sequence(delay(seconds), moveBy(0.1f, {0, -0.04f * winHeight()})));
    // Piece 0 is the end and goes at 1.1 seconds, each higher one 0.02 sooner; with 5 segments the
    // topmost goes at 1.0. More than kRopeSegments would ask for a tag that no child has.
    for (int piece = 0; piece <= vanishingSegments; ++piece)
        rope.childWithTag(kRopeEndTag + piece)->run(sequence(delay(1.1f - 0.02f * piece), hide()));
}

Sprite& RopeBonus::addWeight(std::string_view frame) {
    return addContent({.at = {ropeX(), winHeight()},
                       .anchor = kHangingAnchor,
                       .scale = kBlowScale * uiScale(),
                       .z = kFallingZ,
                       .visible = false},
                      frame);
}

void RopeBonus::animCreateLabel(float height, float rise, Color color) {
    auto& label = addMultiplierLabel(
        {.at = {ropeX(), height}, .scale = 1.5f * uiScale(), .z = kLabelZ, .color = color, .opacity = 0});
    leapIntoView(label, rise, -0.1f);
}

Action RopeBonus::endWonStade() {
    return sequence(delay(isLastPick() ? 2 : 0), restAndEndStade());
}

void RopeBonus::animMonkeyTwoChance() {
    run(sequence(delay(0.2f), restAndEndStade()));
}

Action RopeBonus::restAndEndStade() {
    const auto rest = [this] {
        // The hat is stilled first, since an animation still running could replace the resting
        // frame.
        hat_->stopActions();
        hat_->setFrame(dress_.restingHat);
        monkey_->setFrame(dress_.restingMonkey);
    };
    return sequence(call(rest), endStade());
}

void RopeBonus::faceChoice() {
    object(0).removeChildren();
    object(1).removeChildren();
    monkey_->stopActions();
    monkey_->setScaleX(selected == 0 ? -uiScale() : uiScale());
}

} // namespace slots
