// The small terms in which the bonus games write their layouts and their choreography.
#pragma once

#include "foundation/Prelude.h"

namespace slots {

/// A sound effect with a name. Calling it gives a step of a sequence.
struct Cue {
    const char* file;

    [[nodiscard]] Action operator()() const { return sound(file); }
    void playNow() const { playSound(file); }
};

[[nodiscard]] inline Vec2 fromMiddle(Vec2 place) {
    return fromMiddle(place.x, place.y);
}
/// The point at these fractions of the part of the window that the backdrop fills, which on a wide window is not all.
[[nodiscard]] Vec2 onBackdrop(float across, float up);
[[nodiscard]] inline Vec2 upBy(float windowHeights) {
    return {0, windowHeights * winHeight()};
}
/// A point this many window heights away from a node.
[[nodiscard]] inline Vec2 beside(const Node& node, float across, float up) {
    return node.position() + Vec2{across, up} * winHeight();
}

/// Mirrors the node that runs it.
Action turnAround();
/// From 0 to 11, in three draws: what keeps the idle loops of a row of objects out of step.
[[nodiscard]] int drawLag();
/// A transparent label fades in as it leaps by one height and settles by another, both in window heights.
void leapIntoView(Node& label, float leap, float settle);

/// Hangs an arrow, pointing down, at a place in `target`. Two arrows alternate if just one of them `startsLit`.
void addBlinkingArrow(Node& target, Vec2 place, bool startsLit = true);
void removeBlinkingArrow(Node& target);

} // namespace slots
