/*
 * Runs a climb of up to five stages on one scrolling node, with timers that hand control from step
 * to step. A pick goes through viborSymbol, which counts the stage, draws the result and starts
 * the climb; a win leads to reachLedge and a new choice or the summit, a loss to meetMonster and
 * the slide back. Places on the mountain are in window heights from its foot, so pitch n starts at
 * height n. Since stage_ goes up at the start of a pick, the climb leaves from stage_ - 1 and aims
 * for stage_.
 */
#include "bonus/SpindrelBonus.h"

#include "foundation/AudioManager.h"

#include <algorithm>

namespace slots {
namespace {

constexpr int kLedgeZ = 1;
constexpr int kRopeZ = 2;
constexpr int kStarZ = 2;
constexpr int kMountaineerZ = 3;
constexpr int kSnowZ = 4;
constexpr int kPromptZ = 7;

// In window heights, from the bottom of a pitch.
constexpr float kStandingHeight = 0.21f;
constexpr float kHookHeight = 0.085f;
constexpr float kHangingHeight = 0.02f;
/// The ropes stop this short of the top of their rock face.
constexpr float kRopeShortfall = 3;
/// The share of a pitch that scrolls by during the climb; the rest follows when the ledge is won.
constexpr float kClimbScroll = 0.6f;

/// A touch this near to an arrow picks its rope.
constexpr float kArrowMargin = 40;

// The climb, the scroll and the steps that follow them share these times. The waits of 9, 11 and
// 14 seconds further down are separate numbers that must stay longer than the steps they follow.
constexpr float kClimbSeconds = 6;
constexpr float kSlideSeconds = 1.8f;

/// From the middle, in window heights.
float ropeAcross(int rope) {
    return -0.42f + 0.21f * rope;
}

constexpr Cue soundFail{"spindrel_bonus_fail.wav"};

} // namespace

SpindrelBonus::SpindrelBonus() {
    hideCabinet();
    for (int rope = 0; rope < kRopeCount; ++rope) {
        const float across = ropeAcross(rope);
        ropes_[rope].arrow =
            add<Sprite>({.at = fromMiddle(across + 0.06f, 0.27f), .scale = uiScale(), .z = kPromptZ, .visible = false},
                        "Spindrel_bonus_arrow.png");
        auto& board =
            add<Sprite>({.at = fromMiddle(across, 0.85f), .z = kPromptZ, .visible = false}, "Spindrel_bonus_board.png");
        ropes_[rope].board = board;
        ropes_[rope].prize =
            board.add<Label>({.at = {92, 31}, .scale = 0.8f, .color = color::kYellow}, "", font::kText);
    }
    prompt_ = add<Sprite>({.at = fromMiddle(0, 0.76f), .scale = uiScale(), .z = kPromptZ}, "Spindrel_bonus_prompt.png");
}

// The stage and the used flags are reset first, because addPitch places the face by stage_, and
// both hangUnusedRopes and restartVibor skip used ropes.
void SpindrelBonus::startGame(int symbolCount) {
    readOdds(odds_, symbolCount, {.superMultiplier = true});
    shuffleBonusValues(odds_.multipliers);
    stage_ = 0;
    for (Rope& rope : ropes_)
        rope.used = false;

    mountain_ = add({.tag = kContentTag});
    addPitch();
    hangUnusedRopes();
    mountaineer_ = addToMountain({.at = fromMiddle(ropeAcross(0), kStandingHeight), .z = kMountaineerZ},
                                 "Spindrel_bonus_alp_1.png");
    restartVibor();
}

Sprite& SpindrelBonus::addToMountain(Placement placement, std::string_view frame) {
    placement.scale = uiScale();
    return mountain_->add<Sprite>(placement, frame);
}

void SpindrelBonus::addPitch() {
    const Sprite& face = addToMountain({.at = fromMiddle(0, stage_), .anchor = {0.5f, 0}}, "Spindrel_fon_bonus.png");
    // Each new face replaces this height, so whatever still needs the top of the old face must run
    // before the next addPitch.
    ropeTop_ = face.box().top() - kRopeShortfall;
    addToMountain({.at = fromMiddle(0, stage_ + 0.05f), .z = kLedgeZ}, "Spindrel_bonus_bigrock.png");
}

void SpindrelBonus::hangRope(float across) {
    const Sprite& end =
        addToMountain({.at = fromMiddle(across, stage_ + kStandingHeight), .anchor = {0.5f, 0}, .z = kRopeZ},
                      "Spindrel_rope_end.png");
    stackRope(end.position().x, end.box().at(0, 0.95f).y, ropeTop_);
}

// Pieces are stacked upwards by their lower edge, and the last is pulled down to end at the top
// instead of sticking out. With pieces 101 high, from 0 to 250, they land at 0, 100 and, moved
// back from 200, at 150. Nothing is drawn if `bottom` is not below `top`.
void SpindrelBonus::stackRope(float x, float bottom, float top) {
    for (float reached = bottom; reached < top;) {
        Sprite& piece = addToMountain({.at = {x, reached}, .anchor = {0.5f, 0}, .z = kRopeZ}, "Spindrel_rope_1.png");
        // The pieces overlap by a pixel, so that no seam opens while they scroll. A missing frame has no height.
        const float length = std::max(piece.box().height - 1, 1.0f);
        reached += length;
        if (reached > top)
            piece.setPosition({x, top - length});
    }
}

// Starts from ropeTop_ of the face being left but hooks at the height of the new stage, so it
// belongs after the stage count goes up and before addPitch.
void SpindrelBonus::hookChosenRope() {
    const Vec2 hook = fromMiddle(ropeAcross(chosenRope_), stage_ + kHookHeight);
    stackRope(hook.x, ropeTop_, hook.y);
    addToMountain({.at = hook, .z = kRopeZ}, "Spindrel_rope_hook.png");
}

void SpindrelBonus::hangUnusedRopes() {
    for (int rope = 0; rope < kRopeCount; ++rope) {
        if (!ropes_[rope].used)
            hangRope(ropeAcross(rope));
    }
}

void SpindrelBonus::restartVibor() {
    BonusLayer::restartVibor();
    prompt_->setVisible(true);
    for (const Rope& rope : ropes_)
        rope.arrow->setVisible(!rope.used);
}

// Arrows of used ropes are hidden but still have a box, hence the check of the flag. Where two
// margins overlap, the lower index wins.
std::optional<int> SpindrelBonus::objectAt(Vec2 point) const {
    return firstIndex(kRopeCount, [&](int rope) {
        return !ropes_[rope].used && ropes_[rope].arrow->box().grown(kArrowMargin * uiScale()).contains(point);
    });
}

void SpindrelBonus::viborSymbol(int rope) {
    playSound("spindrel_verevka_change.wav");
    chosenRope_ = rope;
    ++stage_;
    prompt_->setVisible(false);
    for (const Rope& each : ropes_)
        each.arrow->setVisible(false);
    // The chance is looked up by the climbs already made, 0 for the first. The draw runs from 0 to
    // 99, and one equal to the chance still wins.
    const bool won = odds_.chanceAfter(stage_ - 1) >= randomBelow(100);
    ropes_[rope].used = true;
    // Only the chosen rope goes on up to the next face, where its hook is.
    hookChosenRope();
    climb();
    if (!won) {
        meetMonster();
        return;
    }

    plusWin();
    run(after(kClimbSeconds, [this] { reachLedge(); }));
    if (stage_ < kRopeCount) {
        addPitch();
        hangUnusedRopes();
        // The ledge is reached at 6 seconds and the scroll that follows takes 1.3 more, so the
        // arrows return only once the mountain has been still for a while.
        run(after(9, [this] { restartVibor(); }));
    } else {
        addToMountain({.at = fromMiddle(0, stage_), .anchor = {0.5f, 0.04f}}, "Spindrel_fon_bonus_2.png");
        run(after(kClimbSeconds + 1, [this] { stringSuperWin(); }));
        run(after(11, [this] { saveWin(); }));
    }
}

// Reads the multiplier by stage, so at least five are needed. The fifth climb earns its own
// multiplier and the super one on top.
void SpindrelBonus::plusWin() {
    award(odds_.multipliers.at(stage_ - 1));
    if (stage_ == kRopeCount)
        award(odds_.superMultiplier);
}

// The climbing frames loop beside a leap of 0.4 seconds and a pull of 5.6. On the first climb he
// goes from 0.27 to 1.02 up the mountain while it sinks by 0.6, so on screen he rises only to
// 0.42. The loop has no end of its own: reachLedge or the freeze in meetMonster must stop both it
// and the sound.
void SpindrelBonus::climb() {
    constexpr float kLeapSeconds = 0.4f;
    const float across = ropeAcross(chosenRope_);
    const Vec2 grip = fromMiddle(across, stage_ - 1 + kStandingHeight + 0.06f);
    const Vec2 arc = upBy(0.08f);
    mountaineer_->stopActions();
    mountaineer_->run(forever(animate("Spindrel_bonus_alp_UP")));
    mountaineer_->run(sequence(bezierTo(kLeapSeconds, mountaineer_->position() + arc, grip + arc, grip),
                               moveTo(kClimbSeconds - kLeapSeconds, fromMiddle(across, stage_ + kHangingHeight))));
    mountain_->run(moveBy(kClimbSeconds, upBy(-kClimbScroll), Ease::SineInOut));
    SM::returnAudio()->playSound("spindrel_polzet_po_verevke.wav", true);
}

void SpindrelBonus::reachLedge() {
    stopActionAnimationForMan();
    SM::returnAudio()->stopEffect();
    stringLabelWin();
    mountaineer_->run(animate("Spindrel_bonus_alp_UP_2"));
    mountaineer_->run(moveTo(0.6f, fromMiddle(ropeAcross(chosenRope_), stage_ + kStandingHeight), Ease::BackOut));
    // Adds the missing 0.4 to the 0.6 of the climb, so a won stage scrolls exactly one window
    // height and the next pitch fills the screen.
    mountain_->run(moveBy(1.3f, upBy(kClimbScroll - 1), Ease::SineInOut));
}

void SpindrelBonus::stringLabelWin() {
    const Rope& rope = ropes_.at(chosenRope_);
    rope.prize->setText(prizeFor(odds_.multipliers.at(stage_ - 1)).text());
    rope.board->setScale(0);
    // The prize label is a child of the board and grows with it from nothing.
    rope.board->run(sequence(show(), scaleTo(0.3f, uiScale(), Ease::BackOut)));
}

void SpindrelBonus::stringSuperWin() {
    // On the summit, where the scroll comes to rest, so that the mountaineer stands in front of the star.
    addToMountain({.at = fromMiddle(0.125f, stage_ + 0.67f), .z = kStarZ}, "Spindrel_zvezda.png");
    mountain_->add<Label>({.at = fromMiddle(0.12f, stage_ + 0.65f), .scale = 0.8f * uiScale(), .z = kPromptZ},
                          prizeFor(odds_.superMultiplier).text(), font::kText);
    const Vec2 summit = fromMiddle(0.01f, stage_ + 0.48f);
    mountaineer_->stopActions();
    mountaineer_->run(bezierTo(0.4f, mountaineer_->position() + upBy(0.3f), summit + upBy(0.1f), summit));
    mountaineer_->run(animate("Spindrel_bonus_end"));
}

void SpindrelBonus::meetMonster() {
    addPitch();
    const Vec2 mouth = fromMiddle(ropeAcross(chosenRope_), stage_ + 0.1f);
    addToMountain({.at = mouth, .anchor = {0.5f, 0}, .z = kLedgeZ}, "Spindrel_bonus_cave_1.png")
        .run(sequence(delay(kClimbSeconds - 0.4f), animate("Spindrel_bonus_cave")));

    const auto freeze = [this] {
        stopActionAnimationForMan();
        mountaineer_->setFrame("Spindrel_bonus_alp_DOWN_1.png");
        SM::returnAudio()->stopEffect();
    };
    // The steps follow one another: he freezes at 6 seconds, starts to slide at 7.6 and lands at
    // 9.4. The cave's animation begins at 5.6, just before he arrives at its mouth.
    run(sequence(after(kClimbSeconds, freeze), after(1.6f, [this] { runActionAnimationDownForMan(); }), soundFail(),
                 after(kSlideSeconds, [this] { setDisplayDownForMan(); })));
    run(after(14, [this] { saveWin(); }));
}

void SpindrelBonus::runActionAnimationDownForMan() {
    mountaineer_->run(forever(animate("Spindrel_bonus_alp_DOWN")));
    mountaineer_->run(moveTo(kSlideSeconds, fromMiddle(ropeAcross(chosenRope_), stage_ - 1 + kStandingHeight)));
    // Gives back the 0.6 scrolled during the climb, so the ledge he left is in its old place when
    // he lands.
    mountain_->run(moveBy(kSlideSeconds, upBy(kClimbScroll), Ease::SineInOut));
}

void SpindrelBonus::stopActionAnimationForMan() {
    mountaineer_->stopActions();
}

void SpindrelBonus::setDisplayDownForMan() {
    const float across = ropeAcross(chosenRope_);
    stopActionAnimationForMan();
    mountaineer_->setPosition(fromMiddle(across, stage_ - 1 + kStandingHeight));
    mountaineer_->setFrame("Spindrel_bonus_alp_5.png");
    addToMountain({.at = fromMiddle(across, stage_ - 1 + 0.085f), .anchor = {0.5f, 0}, .z = kSnowZ},
                  "Spindrel_snow_1.png")
        .run(sequence(delay(0.6f), animate("Spindrel_snow")));
}

// The boards belong to the layer and are made once in the constructor, so one left showing would
// still be there in the next game.
void SpindrelBonus::cleanUp() {
    for (const Rope& rope : ropes_)
        rope.board->setVisible(false);
    BonusLayer::cleanUp();
}

} // namespace slots
