/*
 * Supplies placing, timing and small effects as free functions that keep no state between calls.
 */
#include "bonus/Stagecraft.h"

#include <algorithm>

namespace slots {
namespace {

constexpr int kArrowTag = 1;

} // namespace

// At scale 1, a window 1566 wide leaves margins of 100, so `across` 0 gives 100 and 1 gives 1466.
// A narrower window has no margin.
Vec2 onBackdrop(float across, float up) {
    constexpr float kBackdropWidth = 1366;
    const float margin = std::max(0.0f, (winWidth() - kBackdropWidth * uiScale()) / 2);
    return {margin + across * (winWidth() - 2 * margin), up * winHeight()};
}

Action turnAround() {
    return change([](Node& node) { node.setScaleX(-node.scale().x); });
}

// The three draws add up to at most 9 + 1 + 1; the extremes come up less often than the middle
// values.
int drawLag() {
    int lag = randomBelow(10);
    lag += randomBelow(2);
    return lag + randomBelow(2);
}

void leapIntoView(Node& label, float leap, float settle) {
    label.run(fadeIn(0.35f));
    label.run(moveBy(0.7f, upBy(leap), Ease::BackOut));
    label.run(sequence(delay(0.25f), moveBy(1, upBy(settle), Ease::BackInOut)));
}

void addBlinkingArrow(Node& target, Vec2 place, bool startsLit) {
    auto& arrow =
        target.add<Sprite>({.at = place, .z = 1, .tag = kArrowTag, .visible = startsLit}, "quibbet_bonus_arrow.png");
    arrow.setRotation(180);
    arrow.run(forever(delay(0.5f), change([](Node& node) { node.setVisible(!node.visible()); })));
}

void removeBlinkingArrow(Node& target) {
    target.removeChildByTagAll(kArrowTag);
}

} // namespace slots
