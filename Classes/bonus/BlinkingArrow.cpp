/*
 * Hangs arrow sprites that toggle their own visibility every half second, and takes down those of
 * a node through the tag they share.
 */
#include "bonus/BlinkingArrow.h"

namespace slots {
namespace {

constexpr int kArrowTag = 1;

} // namespace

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
