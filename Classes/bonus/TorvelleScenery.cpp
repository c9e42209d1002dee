/*
 * Builds the scenery around a bonus game and keeps the tinkerer moving. The constructor stacks the
 * layers once, leaving room between the interior and the front for a derived game's own sprites.
 * The tinkerer's poses follow the game: restartVibor starts a pastime, a win replaces it with a
 * cheer, and each pose decides at its end whether another pastime follows.
 */
#include "bonus/TorvelleScenery.h"

namespace slots {
namespace {

// Both kinds of pose run under this one tag, so that a new pose takes the place of the current one
// and doesn't play over it.
constexpr int kPoseAction = 987;
constexpr int kIdleAnimations = 6;

} // namespace

TorvelleScenery::TorvelleScenery(std::string_view interior, std::string caption) {
    add<ColorLayer>({.z = -21}, color::kBlack, 255);
    add<Sprite>({.at = fromMiddle(0, 0.438f), .anchor = {0.5f, 0.45f}, .scale = uiScale(), .z = -20}, interior);

    // Sprites with a depth between -20 and -1 appear inside the workshop, behind this front.
    // Anything from 0 up is drawn over it.
    auto& front = add<Sprite>(
        {.at = fromMiddle(0, 0.4f), .anchor = {0.5f, 0.45f}, .scale = 1.256f * uiScale(), .z = -1}, "Torvelle_fon.png");
    front.add<Label>({.at = front.pointAt(0.678f, 0.13f), .scale = 0.7f, .z = 1}, std::move(caption), font::kText,
                     Align::Centre);
    front.add<Sprite>({.at = front.pointAt(0.34f, 0.255f), .anchor = {0, 1}, .z = 1}, "Torvelle_anim_kot_1.png")
        .run(forever(animate("Torvelle_anim_kot")));
    tinkerer_ = front.add<Sprite>({.at = front.pointAt(0.205f, 0.295f), .anchor = {0, 1}, .z = 1},
                                  "Torvelle_bonus_anim_Alik_9.png");

    for (const float side : {1.0f, -1.0f}) {
        add<Sprite>({.at = fromMiddle(0.59f * side, 0.55f), .scale = uiScale(), .z = 50}, "Torvelle_bonus1_listva.png")
            .setFlipped(side < 0, false);
    }
}

void TorvelleScenery::restartVibor() {
    BonusLayer::restartVibor();
    animationBoxNoGame();
}

void TorvelleScenery::animationBoxNoGame() {
    // randomBelow gives 0 to 5, and the animations are numbered 1 to 6.
    const std::string pastime = "Torvelle_anim_alik_" + std::to_string(randomBelow(kIdleAnimations) + 1);
    tinkerer_->restart(sequence(animate(pastime), delay(2), animationBoxNoGameEnd()), kPoseAction);
}

void TorvelleScenery::animationBoxWin() {
    tinkerer_->restart(sequence(animate("Torvelle_anim_alik_WIN"), animationBoxNoGameEnd()), kPoseAction);
}

Action TorvelleScenery::animationBoxNoGameEnd() {
    // The question is asked when the pose ends, not when the action is built. If a pick is being
    // played out by then, the tinkerer rests until the next restartVibor.
    return call([this] {
        if (awaitsPick())
            animationBoxNoGame();
    });
}

Sprite& TorvelleScenery::addPrizeSquare(Vec2 place, int z) {
    return addContent({.at = place, .z = z}, "Torvelle_bonus1_red_kvadratik.png");
}

void TorvelleScenery::addMultiplierSquare(Vec2 place, int z, int multiplier) {
    addPrizeSquare(place, z);
    addNumber({.at = place, .z = z + 1}, multiplier);
}

} // namespace slots
