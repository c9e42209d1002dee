/*
 * Holds one row per machine: where its bet labels go, which figures stand on the picture, and
 * which pose answers which event. The helpers above the table come in two kinds: behaviours, which
 * take a figure and start its own endless motion, and poses, which take a Stage and act on the
 * character and sometimes the prop. Pose makers return closures, so their animations are looked up
 * when the pose is struck and not when the table is built. The table is built once, on first
 * request, and then shared.
 */
#include "cabinet/CabinetCast.h"

#include "cabinet/PerMachine.h"

namespace slots {
namespace {

using namespace behaviour;

/// Moves the anchor, so that the figure turns and grows about it, without moving the figure.
void pivotAt(Sprite& figure, Vec2 anchor) {
    // The position is taken from the box while the old anchor still holds; the other order would
    // shift the figure. A box from 250 to 350 with an anchor of 0.17 gives x = 267, and the
    // picture still covers 250 to 350.
    figure.setPosition(figure.box().at(anchor.x, anchor.y));
    figure.setAnchor(anchor);
}

// Shrinks to 0.9 and returns to full size in a round of 3 seconds. The scales are absolute, so a
// figure placed at another scale would jump to these.
void throb(Sprite& horn) {
    pivotAt(horn, {0.758f, 0.074f});
    horn.run(forever(scaleTo(1.5f, 0.9f), scaleTo(1.5f, 1)));
}

void driftAndFlicker(Sprite& notes) {
    // Two independent loops run side by side. The flicker's round is three fades of 0.8 seconds
    // plus the pause, 3.1 seconds in all; the frames keep their own time.
    notes.run(forever(animate("Bramwick_noti"), delay(0.7f)));
    notes.run(forever(repeat(3, sequence(fadeIn(0.4f), fadeOut(0.4f))), delay(0.7f)));
}

void reachOut(Sprite& hand) {
    // The home position is read once, when the action is built, so the hand must already be in
    // place. Both moves have fixed targets, so rounds do not add up to a drift.
    hand.run(forever(delay(3), moveTo(1, onPicture(hand, {0.372f, 0.116f})), moveTo(1, hand.position())));
}

void nod(Sprite& head) {
    // The pivot must be set before the turning starts, as the head swings 2 degrees to either side
    // about it.
    pivotAt(head, {0.17f, 0.32f});
    head.run(forever(rotateTo(4, 2), rotateTo(4, -2)));
}

void puff(Sprite& steam) {
    // Each round ends faded out, so the instant fade-in is what makes the next one visible.
    steam.run(forever(fadeIn(0), animate("Caldrovi_anim_par"), fadeOut(0.9f), delay(3.6f)));
}

void mutter(Sprite& mouth) {
    // Whole-number division turns a draw of 0 to 19 into a wait of 0, 1, 2 or 3 seconds: 7 gives
    // 1. The draw is made when the figure is set up.
    const int seconds = randomBelow(20) / 5;
    waitThenPlay(static_cast<float>(seconds), "Yelmir_anim_rot")(mouth);
}

// Clears the character's running actions first, so that an earlier pose cannot go on beneath the
// new one or call it back to idle later.
void perform(const Stage& stage, Action action) {
    stage.character.stopActions();
    stage.character.run(std::move(action));
}

// Captures only the pointer, so the name must outlive the table, as a string literal does. Nothing
// here leads back to the idle pose.
Pose playOnce(const char* animation) {
    return [=](const Stage& stage) { perform(stage, animate(animation)); };
}

Pose playThenIdle(const char* animation) {
    return [=](const Stage& stage) { perform(stage, sequence(animate(animation), call(stage.backToIdle))); };
}

// Plays one random variant, rests, then asks for the idle pose. As an idle pose it thereby strikes
// itself again and draws a new variant each round, until backToIdle declines because the reels are
// busy.
Pose fidget(const char* prefix, int variants, float restSeconds) {
    return [=](const Stage& stage) {
        perform(stage, sequence(animate(randomVariant(prefix, variants)), delay(restSeconds), call(stage.backToIdle)));
    };
}

Pose hold(const char* frame) {
    return [=](const Stage& stage) {
        stage.character.stopActions();
        stage.character.setFrame(frame);
    };
}

// Used where a character changes places: machine 11's idle pose has to name its home spot, because
// the bonus poses move the figure away from it.
Pose holdAt(const char* frame, Vec2 place) {
    return [=](const Stage& stage) {
        hold(frame)(stage);
        stage.character.setPosition(onPicture(stage.character, place));
    };
}

void sitByMushroom(const Stage& stage) {
    // Brings back the mushroom that eatMushroom faded out. The prop is used unchecked, so this
    // pose suits only a row with a prop figure.
    stage.prop->setOpacity(255);
    stage.character.setFrame("Zandrel_2_monkey_anim_0.png");
}

void eatMushroom(const Stage& stage) {
    // At a low bet the character keeps whatever it was doing and the mushroom stays.
    if (!stage.highBet)
        return;
    perform(stage, animate("Zandrel_2_monkey_anim_two_chance"));
    // The mushroom vanishes at one stroke 0.2 seconds into the animation, and stays unseen until
    // the idle pose restores its opacity.
    stage.prop->run(sequence(delay(0.2f), fadeOut(0)));
}

void fireMortar(const Stage& stage) {
    // The character and the mortar run separately: the mortar follows after half a second, and the
    // character's return to idle does not wait for it.
    playThenIdle("gorvath_gorvath_bonus")(stage);
    // A new shot replaces one still running.
    stage.prop->stopActions();
    stage.prop->run(sequence(delay(0.5f), animate("gorvath_bonus2_mortir")));
}

void smile(const Stage& stage) {
    // Relies on the figure starting transparent. Each round shows it for 5 seconds between two
    // fades of 0.1.
    perform(stage, forever(fadeIn(0.1f), delay(5), fadeOut(0.1f)));
}

// A row's place in the list is its machine number, so rows must not be reordered or left out. A
// row with a highBetSign needs a figure with role::kProp, and one with poses needs a
// role::kCharacter, or the poses are never struck.
PerMachine<CabinetCast> makeCasts() {
    // Shared by machines 1 and 9; each row takes its own copy.
    const std::vector<Figure> sleeper{{"drellamy_anim_hrap.png", {0.281f, 0.21f}, 1, snore},
                                      {"drellamy_anim_eye.png", {0.278f, 0.212f}, 1, blink(10, 0.2f, 2)}};
    // clang-format off
    return {{
        // 1
        {.leftBet = {0.235f, 0.909f}, .rightBet = {0.763f, 0.909f}, .figures = sleeper},
        // 2
        {.leftBet = {0.235f, 0.882f}, .rightBet = {0.763f, 0.882f},
         .figures = {{"Spindrel_anim_fire_4.png", {0.427f, 0.214f}, 1, loop("Spindrel_anim_fire")},
                     {"Spindrel_anim_alp_1.png", {0.505f, 0.232f}, 1, waitThenPlay(12, "Spindrel_anim_alp")}}},
        // 3
        {.leftBet = {0.2365f, 0.896f}, .rightBet = {0.763f, 0.896f},
         .figures = {{"Torvelle_anim_kot_1.png", {0.231f, 0.208f}, 1, loop("Torvelle_anim_kot")},
                     {"Torvelle_bonus_anim_Alik_9.png", {0.339f, 0.235f}, 1, {}, role::kCharacter}},
         .poses = {.idle = fidget("Torvelle_anim_alik_", 6, 2), .win = playThenIdle("Torvelle_anim_alik_WIN")}},
        // 4
        {.leftBet = {0.233f, 0.341f}, .rightBet = {0.766f, 0.334f},
         .figures = {{"quibbet_anim_fire_1.png", {0.866f, 0.672f}, 1, loop("quibbet_anim_fire")},
                     {"quibbet_anim_fire_1.png", {0.085f, 0.658f}, 1, loop("quibbet_anim_fire")},
                     {"quibbet_anim_1.png", {0.184f, 0.379f}, 1, playThenRest("quibbet_anim", 6)},
                     {"quibbet_bag.png", {0.61f, 0.224f}, 2},
                     {"quibbet_umbrella.png", {0.609f, 0.151f}, 3, startHidden, role::kProp}},
         .highBetSign = HighBetSign::MouseWithProp},
        // 5
        {.leftBet = {0.233f, 0.908f}, .rightBet = {0.762f, 0.908f},
         .figures = {{"Pellowin_klubnika_glaza_1.png", {0.414f, 0.18f}, 1, waitThenPlay(3, "Pellowin_klubnika_glaza")},
                     {"Pellowin_lidinka_1.png", {0.207f, 0.198f}, 1, loop("Pellowin_lidinka")},
                     {"Pellowin_klubnika_ruka_2_1.png", {0.41f, 0.088f}, 2, loop("Pellowin_klubnika_ruka_2")},
                     {"Pellowin_klubnika_ruka_1_1.png", {0.352f, 0.218f}, 1, {}, role::kCharacter}},
         .poses = {.win = playOnce("Pellowin_klubnika_ruka_1")}},
        // 6
        {.leftBet = {0.247f, 0.166f}, .rightBet = {0.753f, 0.166f},
         .figures = {{"Zandrel_2_babochka_1.png", {0.717f, 0.103f}, 1, waitThenPlay(2, "Zandrel_2_babochka")},
                     {"Zandrel_2_monkey_anim_0.png", {0.318f, 0.265f}, 1, {}, role::kCharacter},
                     {"Zandrel_2_grib.png", {0.417f, 0.116f}, 1, {}, role::kProp}},
         .poses = {.idle = sitByMushroom, .win = playOnce("Zandrel_2_monkey_anim_win"), .bonusGame = eatMushroom}},
        // 7
        {.leftBet = {0.2371f, 0.143f}, .rightBet = {0.7625f, 0.143f}},
        // 8
        {.leftBet = {0.235f, 0.909f}, .rightBet = {0.763f, 0.909f},
         .figures = {{"Bramwick_grammofon_1.png", {0.536f, 0.218f}, 1, throb},
                     {"Bramwick_noti_1.png", {0.519f, 0.16f}, 1, driftAndFlicker},
                     {"Bramwick_eyes.png", {0.418f, 0.179f}, 1, glanceAround}}},
        // 9
        {.leftBet = {0.235f, 0.904f}, .rightBet = {0.763f, 0.904f}, .figures = sleeper},
        // 10
        {.leftBet = {0.254f, 0.886f}, .rightBet = {0.745f, 0.886f}, .betScale = 0.5f,
         .figures = {{"Zandrel_anim_1.png", {0.352f, 0.218f}, 1, {}, role::kCharacter}},
         .poses = {.idle = fidget("Zandrel_anim_", 3, 1),
                   .spinStart = hold("Zandrel_anim_12.png"),
                   .win = playOnce("Zandrel_anim_win"),
                   .bonusGame = playOnce("Zandrel_anim_symbol_bonus")}},
        // 11
        {.leftBet = {0.228f, 0.168f}, .rightBet = {0.7695f, 0.1675f},
         .figures = {{"gorvath_gorvath_1.png", {0.298f, 0.258f}, 1, {}, role::kCharacter},
                     {"gorvath_bonus2_mortir_0.png", {0.69f, 0.196f}, 2, {}, role::kProp}},
         .poses = {.idle = holdAt("gorvath_gorvath_1.png", {0.298f, 0.258f}),
                   .win = playOnce("gorvath_gorvath"),
                   .bonusGame = holdAt("gorvath_gorvath_bonus_1.png", {0.634f, 0.317f}),
                   .chestGameStart = holdAt("gorvath_gorvath_bonus_1.png", {0.634f, 0.307f}),
                   .chestPicked = fireMortar}},
        // 12
        {.leftBet = {0.2345f, 0.906f}, .rightBet = {0.762f, 0.906f},
         .figures = {{"Caldrovi_zaplatka.png", {0.324f, 0.168f}, 3},
                     {"Caldrovi_hand.png", {0.362f, 0.119f}, 1, reachOut},
                     {"Caldrovi_head.png", {0.368f, 0.229f}, 2, nod},
                     {"Caldrovi_anim_par_1.png", {0.195f, 0.182f}, 1, puff},
                     {"Caldrovi_bonus_ognetushitel.png", {0.207f, 0.196f}, 1, startHidden, role::kProp}},
         .highBetSign = HighBetSign::Prop},
        // 13
        {.leftBet = {0.2355f, 0.9071f}, .rightBet = {0.7675f, 0.9069f},
         .figures = {{"Brisolt_anim_chaika_1.png", {0.56f, 0.188f}, 3, medley("Brisolt_anim_chaika_", 3, 1)},
                     {"Brisolt_anim_moryak_eyes.png", {0.303f, 0.179f}, 1, blink(3, 0.3f, 0.3f)},
                     {"Brisolt_anim_moryak_ulibka.png", {0.308f, 0.142f}, 1, startTransparent, role::kCharacter}},
         .poses = {.win = smile}},
        // 14: both labels stand at one point.
        {.leftBet = {0.751f, 0.278f}, .rightBet = {0.751f, 0.278f},
         .figures = {{"mopple_babka_1.png", {0.245f, 0.355f}, 3, loop("mopple_babka")},
                     {"mopple_bonus_cat_1.png", {0.326f, 0.279f}, 3, medley("mopple_bonus_cat_", 3, 5)}}},
        // 15
        {.leftBet = {0.233f, 0.917f}, .rightBet = {0.76f, 0.917f},
         .figures = {{"Yelmir_anim_ogon_1.png", {0.487f, 0.11f}, 3, loop("Yelmir_anim_ogon")},
                     {"Yelmir_anim_rot_1.png", {0.438f, 0.108f}, 3, mutter},
                     {"Yelmir_anim_ruka.png", {0.445f, 0.085f}, 4}}},
        // 16
        {.leftBet = {0.2385f, 0.935f}, .rightBet = {0.7605f, 0.935f},
         .figures = {{"quessaly_frog_1.png", {0.37f, 0.168f}, 3},
                     {"quessaly_frog_2.png", {0.37f, 0.168f}, 3, loop("quessaly_frog")}}},
        // 17
        {.leftBet = {0.2405f, 0.884f}, .rightBet = {0.757f, 0.884f}, .betScale = 0.5f,
         .figures = {{"Tavvish_anim_alik_1.png", {0.26f, 0.23f}, 3, loop("Tavvish_anim_alik")},
                     {"Tavvish_anim_svecha_1.png", {0.455f, 0.23f}, 3, loop("Tavvish_anim_svecha")}}},
    }};
    // clang-format on
}

} // namespace

const CabinetCast& cabinetCast(int machine) {
    // Lives until the program ends, so callers may keep the returned reference.
    static const PerMachine<CabinetCast> casts = makeCasts();
    return rowOf(casts, machine);
}

} // namespace slots
