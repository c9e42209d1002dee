/*
 * Stages the rope picks and the super game for RopeBonus, which passes in an outcome that is
 * already settled. After a rope is picked, the monkey, its helmet, the falling object and the game
 * each run their own sequence from the same starting moment, and matching delays are all that
 * keeps them in step. The super game swaps the picture of the chosen chest, and then the monkey
 * reacts. Won and lost scenes close the stage themselves; a saved one goes on in
 * animMonkeyTwoChance().
 */
#include "bonus/ZandrelBonus.h"

namespace slots {
namespace {

constexpr int kBannerZ = -19;
// One is drawn at random for each fall. The choice changes only the picture, not the outcome or
// the timing.
constexpr std::array kWeights{"Zandrel_Bonus_nakovalnya.png", "Zandrel_Bonus_kirpich.png", "Zandrel_Bonus_cocos.png"};

/// "Ver" is short for "verevka", a rope.
constexpr Cue soundVer{"Zandrel_verevka_change.wav"};
constexpr Cue soundHappy{"Zandrel_bonus_win_banan.wav"};
constexpr Cue soundPain{"Zandrel_bonus_nakovalnia.wav"};

} // namespace

ZandrelBonus::ZandrelBonus()
    : RopeBonus({.background = "Zandrel_Bonus_fon.png",
                 .ropeSegment = "Zandrel_Bonus_verevka_1.png",
                 .segmentHeight = 70,
                 .ropeEnd = "Zandrel_Bonus_verevka_2.png",
                 .restingMonkey = "Zandrel_Bonus_anim_1.png",
                 .restingHat = "Zandrel_Bonus_kaska_1_2.png"}) {}

void ZandrelBonus::buildCharacter() {
    addMonkey(0.25f * winHeight(), "Zandrel_Bonus_kaska_1_2.png");
    monkey_->run(forever(animate("Zandrel_Bonus_anim")));
}

void ZandrelBonus::showPick(Outcome outcome) {
    pullRope(0.3f, outcome == Outcome::Won ? kRopeSegments : kRopeSegments - 1);
    // The monkey starts to the left of the rope by 0.12 of the window's height. dropBanana() or
    // dropWeight() brings it under the rope after 1 s.
    monkey_->setPosition({ropeX() - 0.12f * winHeight(), monkeyY()});
    monkey_->run(sequence(animate("Zandrel_Bonus_ver"), animate("Zandrel_Bonus_beg")));
    hat_->run(sequence(animate("Zandrel_Bonus_ver_kaska"), animate("Zandrel_Bonus_beg_kaska")));
    run(sequence(delay(0.6f), soundVer()));

    switch (outcome) {
    case Outcome::Won:
        dropBanana();
        // The eating scene begins at 2.0 s, shortly before the banana reaches its lowest point at
        // 1.7 + 0.5 = 2.2 s and is removed.
        run(sequence(delay(2), soundHappy(), call([this] { animMonkeyGem(); })));
        break;
    case Outcome::Saved:
        dropWeight(1.5f, 1.8f);
        // The helmet disappears at 1.8 s, the same moment as the dust from dropWeight() appears,
        // so the dust covers the change.
        hat_->run(sequence(delay(1.8f), hide()));
        // The weight lands at 1.9 s and has faded by 2.0 s, so it is gone before this scene or the
        // lost one at 2.2 s begins.
        run(after(2.1f, [this] { animMonkeyTwoChance(); }));
        break;
    case Outcome::Lost:
        dropWeight(1.7f, 1.9f);
        run(after(2.2f, [this] { animMonkeyLose(); }));
        break;
    }
}

void ZandrelBonus::dropBanana() {
    // This moves the monkey while the frame animations started in showPick() go on playing.
    monkey_->run(sequence(delay(1), jumpTo({ropeX(), monkeyY()})));
    addContent({.at = {ropeX(), 1.51f * winHeight()}, .z = kFallingZ, .visible = false}, "Zandrel_Bonus_banan.png")
        .run(sequence(delay(1.7f), show(), moveTo(0.5f, {ropeX(), 0.4f * winHeight()}), removeSelf()));
}

void ZandrelBonus::dropWeight(float landing, float dustSeconds) {
    monkey_->run(sequence(delay(1), moveTo(0.3f, {ropeX(), monkeyY()})));
    // The fall ends at 1.5 + 0.4 = 1.9 s for both outcomes. Only the height where it stops
    // differs, so that it meets the helmet or the head.
    addWeight(kWeights[randomBelow(kWeights.size())])
        .run(sequence(delay(1.5f), show(), moveTo(0.4f, {ropeX(), landing * monkeyY()}), soundPain(), fadeOut(0.1f),
                      removeSelf()));
    // The position is read now, before the monkey's move at 1 s, so the dust keeps the spot to the
    // left of the rope. Its anchor is on its left edge, and it spreads from there towards the
    // rope.
    auto& dust = addContent({.at = monkey_->position() * Vec2{1, 1.4f},
                             .anchor = {0, 0.5f},
                             .scale = kBlowScale * uiScale(),
                             .z = kDebrisZ,
                             .visible = false},
                            "Zandrel_Bonus_anim_dust_1.png");
    dust.run(sequence(delay(dustSeconds), show(), animate("Zandrel_Bonus_anim_dust"), removeSelf()));
}

void ZandrelBonus::animMonkeyGem() {
    const auto showMultiplier = [this] { animCreateLabel(winHeight() / 2, 0.25f, color::kYellow); };
    hat_->run(animate("Zandrel_Bonus_eat_kaska"));
    // The multiplier waits for the end of the eating animation, and endWonStade() comes after it.
    monkey_->run(sequence(animate("Zandrel_Bonus_eat"), call(showMultiplier), endWonStade()));
}

void ZandrelBonus::animMonkeyLose() {
    // These stars are not removed at the end of their animation; they stay on the scene while the
    // monkey finishes.
    addContent({.at = {ropeX(), 1.5f * monkeyY()}, .scale = kBlowScale * uiScale(), .z = kFallingZ, .visible = false},
               "Zandrel_Bonus_anim_starz_1.png")
        .run(sequence(delay(0.8f), show(), animate("Zandrel_Bonus_anim_starz")));
    monkey_->run(sequence(animate("Zandrel_Bonus_pain"), delay(1.5f), endStade()));
}

void ZandrelBonus::buildSuperGame() {
    addContent({.at = fromMiddle(0, 0.65f), .z = kBannerZ}, "Zandrel_Superbonus_Find_A_Prize.png");
    monkey_ =
        addContent({.at = fromMiddle(0, 0.25f), .anchor = {0.5f, 0}, .z = kMonkeyZ}, "Zandrel_Superbonus_anim_1.png");
    monkey_->run(forever(delay(0.5f), turnAround()));
    // The two chests stand at -0.265 and -0.265 + 0.53 = 0.265, mirrored about the middle.
    for (int index = 0; index < 2; ++index)
        offer(addContent({.at = fromMiddle(-0.265f + 0.53f * index, 0.4f), .z = kObjectZ},
                         "Zandrel_Superbonus_vopros.png"));
}

void ZandrelBonus::showSuperPick(bool won) {
    faceChoice();
    // The pause lets the monkey turn to the chosen chest before it opens.
    run(after(0.5f, [this, won] { won ? animChestWin() : animChestLose(); }));
}

void ZandrelBonus::animChestWin() {
    playSound("Zandrel_super_bonus_win.wav");
    chosen().setFrame("Zandrel_Superbonus_total_bet.png");
    animMonkeySuperWin();
}

void ZandrelBonus::animChestLose() {
    playSound("Zandrel_super_bonus_fail.wav");
    chosen().setFrame("Zandrel_Superbonus_loss.png");
    animMonkeySuperLose();
}

void ZandrelBonus::animMonkeySuperWin() {
    monkey_->setFrame("Zandrel_Superbonus_anim_2.png");
    // The label appears at 1 s and the stage ends at 4 s, on separate timers, so the label shows
    // for 3 s.
    run(after(1, [this] { animWinSuperEnd(); }));
    run(sequence(delay(4), endStade()));
}

void ZandrelBonus::animMonkeySuperLose() {
    // Here the 3 s count from the end of the animation, so a longer animation also delays the end
    // of the stage.
    monkey_->run(sequence(animate("Zandrel_Bonus_Super-Lose"), delay(3), endStade()));
}

void ZandrelBonus::animWinSuperEnd() {
    // The label belongs to the chosen chest, at half its width and 1 / 1.5, about two thirds, of
    // its height.
    addSuperLabel(chosen(), {.at = chosen().pointAt(0.5f, 1 / 1.5f), .scale = 1.5f, .z = 99});
}

} // namespace slots
