/*
 * Plays the pick rules on a grid of jugs, where a pick is a column and stage is the row. Since
 * selected holds a column, jugs are looked up with jug(stage, selected) and not with chosen, which
 * would find one in the top row. A won pick sends the frog up, fades the row and lights the next
 * while one remains; a lost one takes him off the screen. In the super game nothing is offered:
 * halves of the screen replace the objects, and a searchlight reveals what is there.
 */
#include "bonus/Quessaly2.h"

#include "foundation/AudioManager.h"

namespace slots {
namespace {

constexpr int kRows = 5;
constexpr int kColumns = 5;
constexpr int kLeftHalf = 0;
constexpr int kRightHalf = 1;

// In window heights.
constexpr float kFirstColumn = -0.365f;
constexpr float kLastColumn = 0.355f;
constexpr float kShore = 0.08f;

constexpr Color kMultiplierColor{255, 255, 0};
/// The tint of the rows that the frog cannot reach yet.
constexpr Color kOutOfReach{160, 190, 215};

constexpr Cue soundChange{"quessaly2-quack.mp3"};
constexpr Cue soundLose{"quessaly2-bonus-die.mp3"};
/// Despite its name, the sound of a lost super pick.
constexpr Cue soundWin{"quessaly2-superbonus-die.mp3"};
constexpr Cue soundSuperWin{"quessaly2-superbonus-win.mp3"};

Action jugIdling() {
    const char* animation = randomBelow(2) == 1 ? "uessaly_bonus2_kuvshin" : "quessaly_bonus2_kuvshin";
    return forever(animate(animation), delay(static_cast<float>(randomBelow(10))));
}

/// One length of the row at `level`, and the pause before turning.
Action swimTo(float across, float level) {
    // setScaleX replaces the whole horizontal scale, so the sign that mirrors the frog is
    // multiplied by uiScale to keep his size.
    const float facing = across > 0 ? 1 : -1;
    return sequence(change([facing](Node& frog) { frog.setScaleX(facing * uiScale()); }),
                    moveTo(3, {fromMiddle(across, 0).x, level}), delay(0.1f));
}

} // namespace

Quessaly2::Quessaly2() : PickBonus({}) {
    addBackground("quessaly_bonus2_fon.png", -20).setAnchor({0.5f, 0.08f});
}

void Quessaly2::buildObjects() {
    for (int row = 0; row < kRows; ++row) {
        // Rows are built from the top, 0.82, down to 0.82 - 0.15 * 4 = 0.22; the bottom one is
        // played first and so starts untinted.
        const Color tint = row == kRows - 1 ? color::kWhite : kOutOfReach;
        for (int column = 0; column < kColumns; ++column) {
            const Vec2 place = fromMiddle(kFirstColumn + 0.18f * column, 0.82f - 0.15f * row);
            offer(addContent({.at = place, .z = 1, .color = tint}, "quessaly_bonus2_kuvshin_1.png")).run(jugIdling());
        }
    }
}

void Quessaly2::buildCharacter() {
    frog_ = addContent({.at = fromMiddle(0, kShore), .z = 5}, "quessaly_bonus2_frog_1.png");
}

Sprite& Quessaly2::jug(int rowStage, int column) const {
    // Stage 0 is the last row built: column 2 there is object 4 * 5 + 2 = 22, and at stage 4 it is
    // object 2.
    return object((kRows - 1 - rowStage) * kColumns + column);
}

std::optional<int> Quessaly2::objectAt(Vec2 point) const {
    if (inSuperGame()) {
        if (point.y >= 0.9f * winHeight() || point.x <= 0 || point.x == midX() || point.x >= winWidth())
            return std::nullopt;
        return point.x > midX() ? kRightHalf : kLeftHalf;
    }
    // There is no isPicked test here, because a column may be chosen again in a later row.
    return firstIndex(kColumns, [&](int column) { return jug(stage, column).box().contains(point); });
}

void Quessaly2::showPick(Outcome outcome) {
    SM::returnAudio()->stopEffect();
    frog_->stopActions();
    const float x = jug(stage, selected).position().x;
    if (outcome == Outcome::Won) {
        frog_->setPosition({x, frog_->position().y});
        animMoppleGem();
    } else {
        frog_->setPosition({x, kShore * winHeight()});
        animMoppleLose();
    }
}

Action Quessaly2::leap() {
    return sequence(showFrame("quessaly_bonus2_frog_1.png"), moveTo(0.15f, jug(stage, selected).position()),
                    animate("quessaly_bonus2_frog"));
}

void Quessaly2::animMoppleGem() {
    soundChange.playNow();
    frog_->run(
        sequence(leap(), call([this] { animCreateLabel(); }), call([this] { MoppleStade(); }), delay(1), endStade()));
    if (isLastPick())
        return;
    for (int column = 0; column < kColumns; ++column)
        jug(stage, column).run(sequence(fadeOut(0.3f), hide()));
}

void Quessaly2::animMoppleLose() {
    const auto sink = [this] {
        jug(stage, selected).remove();
        frog_->setScale(0.8f * uiScale());
    };
    frog_->run(sequence(leap(), call(sink), animate("quessaly_bonus2_gator"), removeSelf()));
    soundLose.playNow();
    // The frog removes himself at the end of his sequence, so the layer carries the one that ends
    // the stage.
    run(sequence(delay(5.3f), endStade()));
}

void Quessaly2::animCreateLabel() {
    const Vec2 place = jug(stage, selected).position() * Vec2{1, 0.85f};
    // The label lives 0.35 + 0.5 + 0.35 = 1.2 seconds, while the frog ends the stage 1 second
    // after it appears, so the next pick can open during its last moments.
    addMultiplierLabel({.at = place,
                        .anchor = {0.55f, 0.5f},
                        .scale = 1.5f * uiScale(),
                        .z = 5,
                        .color = kMultiplierColor,
                        .opacity = 0})
        .run(sequence(fadeIn(0.35f), delay(0.5f), fadeOut(0.35f), removeSelf()));
}

void Quessaly2::MoppleStade() {
    // stage still names the row just won, so the next is stage + 1; after the last, jug(5, 0)
    // would ask for index -5 and at would throw.
    if (isLastPick())
        return;
    const float level = frog_->position().y;
    frog_->setFrame("quessaly_bonus2_frog_2.png");
    frog_->run(forever(swimTo(kLastColumn, level), swimTo(kFirstColumn, level)));
    for (int column = 0; column < kColumns; ++column)
        jug(stage + 1, column).setColor(color::kWhite);
}

void Quessaly2::buildSuperGame() {
    addSuperScene("quessaly_double_fon.png");
    searchlight_ = addContent({.at = fromMiddle(0, 0), .z = 5}, "quessaly_double_lighter.png");
    searchlight_->run(forever(rotateTo(3, 20), rotateTo(3, 250)));
}

void Quessaly2::showSuperPick(bool won) {
    searchlight_->stopActions();
    searchlight_->setRotation(selected == kLeftHalf ? 270 : 0);
    searchlight_->add<Sprite>({.anchor = {-0.35f, -0.35f}, .z = -7}, "quessaly_double_light.png");
    if (won)
        animChestWin();
    else
        animChestLose();
}

void Quessaly2::animChestWin() {
    const bool right = selected == kRightHalf;
    addFound("quessaly_double_frog.png", fromMiddle(right ? 0.35f : -0.33f, 1.0f / 5), !right);
    soundSuperWin.playNow();
    // goesOn_ is already false after a super pick, won or lost, so endStade saves the total.
    run(sequence(delay(3), endStade()));
}

void Quessaly2::animChestLose() {
    const bool right = selected == kRightHalf;
    addFound("quessaly_double_gator.png", fromMiddle(right ? 0.4f : -0.38f, 1.0f / 7), right);
    soundWin.playNow();
    run(sequence(delay(3), endStade()));
}

void Quessaly2::addFound(std::string_view frame, Vec2 place, bool mirrored) {
    addContent({.at = place, .anchor = {0.5f, 0}, .z = -8}, frame).setFlipped(mirrored, false);
}

} // namespace slots
