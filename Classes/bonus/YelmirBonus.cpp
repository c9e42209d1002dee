/*
 * Runs a fishing game that can turn into a second game with two idols. Each cast is a draw: a win
 * pays the chosen hole's multiplier and may bring up the tambourine instead of a sea creature, and
 * a loss ends the game. hasTambourine_ is the switch between the two games: objectAt, viborSymbol
 * and endStade all read it, so it has to be set before the next pick opens. Awards are made at the
 * moment of the pick, and the animations then lead to endStade, which saves the win, asks for
 * another cast or starts the idols' game.
 */
#include "bonus/YelmirBonus.h"

#include "foundation/AudioManager.h"

#include <algorithm>
#include <cmath>

namespace slots {
namespace {

constexpr int kSceneryZ = -20;
constexpr int kFishermanZ = 5;
constexpr int kLightningZ = 6;
constexpr int kCatchZ = 65;
constexpr int kLabelZ = 99;

// Positions in the machine's lists, after the holes' values. The one between the two chances has no use.
constexpr int kSuperMultiplierAt = 5;
// This chance and the two below are percentages of a draw or are handed to winsDraw as they stand
// in the list.
constexpr int kCatchChanceAt = 6;
constexpr int kTambourineChanceAt = 8;
// The highest position in use. readParameters asks for one entry more than this, which makes ten.
constexpr int kSuperChanceAt = 9;

/// How far from a hole or an idol a touch counts: sideways in design units, and up or down in points.
constexpr float kReachAcross = 55;
// Unlike kReachAcross, this is not multiplied by the interface scale.
constexpr float kReachUp = 150;
/// From the cast to the line's touching the water, and to the catch's coming up.
constexpr float kSplashSeconds = 0.6f;
constexpr float kBiteSeconds = 1;

// Ties a multiplier to the creature that stands for it and to the sign that lights up when it is
// caught.
struct Catch {
    int value;
    const char* animation;
    const char* litSign;
    const char* unlitSign;
    /// In window heights, from the middle of the bottom edge.
    Vec2 signPlace;
};

// clang-format off
constexpr std::array kCatches{
    Catch{2,  "Yelmir_bonus_riba_mal", "Yelmir_bonus_znak_riba_1.png",          "Yelmir_bonus_znak_riba_2.png",          {-0.4f, 0.65f}},
    Catch{5,  "Yelmir_bonus_riba_big", "Yelmir_bonus_znak_riba_bolshaya_1.png", "Yelmir_bonus_znak_riba_bolshaya_2.png", {-0.4f, 0.45f}},
    Catch{10, "Yelmir_bonus_kalmar",   "Yelmir_bonus_znak_kalmar_1.png",        "Yelmir_bonus_znak_kalmar_2.png",        {0.4f, 0.65f}},
    Catch{15, "Yelmir_bonus_rusalka",  "Yelmir_bonus_znak_rusalka_1.png",       "Yelmir_bonus_znak_rusalka_2.png",       {0.4f, 0.45f}},
};
// clang-format on

constexpr int kIdolCount = 2;
/// Each idol's pair of eyes, in window heights from the middle of the bottom edge.
constexpr std::array<std::array<Vec2, 2>, kIdolCount> kEyes{{
    {Vec2{-0.221f, 0.655f}, Vec2{-0.304f, 0.653f}},
    {Vec2{0.185f, 0.658f}, Vec2{0.265f, 0.655f}},
}};
/// In design units, about the point between the eyes.
constexpr Rect kIdolHead{-80, -110, 160, 180};

/// A value that has no catch of its own brings up the small fish.
int kindOfCatch(int value) {
    // A value of 10 gives kind 2. A value of 7 is not in the table and gives kind 0.
    const auto found = std::ranges::find(kCatches, value, &Catch::value);
    return found == kCatches.end() ? 0 : static_cast<int>(found - kCatches.begin());
}

// Hole 0 is at -0.48 window heights from the middle, and each further hole is 0.221 to the right:
// hole 2 is at -0.038.
Vec2 holePlace(int hole) {
    return fromMiddle(-0.48f + 0.221f * hole, 0.05f);
}

// Idol 0 stands at -0.3 and idol 1 at 0.2 window heights from the middle.
float idolX(int idol) {
    return fromMiddle(-0.3f + 0.5f * idol, 0).x;
}

/// The point between an idol's eyes.
Vec2 browPlace(int idol) {
    return fromMiddle((kEyes[idol][0] + kEyes[idol][1]) * 0.5f);
}

/// An idol leans, so its head sticks out of the band in which its post is touched.
bool isOnHead(int idol, Vec2 point) {
    // The touch is taken relative to the brow and divided by the interface scale, because
    // kIdolHead is in design units.
    return kIdolHead.contains((point - browPlace(idol)) * (1 / uiScale()));
}

constexpr Cue soundChange{"yelmir_Bonus_change.mp3"};
// The music is stopped first, so that the losing sound is heard alone.
Action soundLose() {
    return sequence(call([] { SM::returnAudio()->stopMusic(); }), sound("yelmir_Bonus_medved.mp3"));
}

} // namespace

YelmirBonus::YelmirBonus() {
    addBackground("Yelmir_bonus_fon.png", kSceneryZ);
}

void YelmirBonus::startGame(int symbolCount) {
    readParameters(symbolCount);
    shuffleBonusValues(holeValues_);
    // Must be cleared before restartVibor, or touches would be matched against idols that are not
    // on the screen.
    hasTambourine_ = false;
    fisherman_ = addContent({.at = fromMiddle(0, 0.2f), .z = kFishermanZ}, "Yelmir_bonus_anim_1.png");
    buildScenery();
    restartVibor();
    SM::returnAudio()->playMusic("yelmir_Bonus_melody.mp3");
}

void YelmirBonus::readParameters(int symbolCount) {
    const std::vector<int> list = parameters(symbolCount, kSuperChanceAt + 1);
    // With no usable list, the members keep the values they already have.
    if (list.empty())
        return;
    readMultipliers(list, holeValues_);
    superMultiplier_ = paidMultiplier(list[kSuperMultiplierAt]);
    catchChance_ = list[kCatchChanceAt];
    tambourineChance_ = list[kTambourineChanceAt];
    superChance_ = list[kSuperChanceAt];
}

void YelmirBonus::buildScenery() {
    const Vec2 sway{0.12f * winHeight(), 0};
    auto& floe = addContent({.at = fromMiddle(0, 0.55f), .z = kSceneryZ}, "Yelmir_bonus_zadniy_plan_1.png");
    floe.run(forever(animate("Yelmir_bonus_zadniy_plan")));
    // The sway runs together with the frame animation. The second move undoes the first, so the
    // floe returns to its place after every 2.6 seconds and doesn't drift.
    floe.run(forever(moveBy(1.3f, sway, Ease::SineInOut), moveBy(1.3f, Vec2{} - sway, Ease::SineInOut)));
    for (int kind = 0; kind < kCatchKinds; ++kind) {
        const Catch& sign = kCatches[kind];
        signs_[kind] = addContent({.at = fromMiddle(sign.signPlace), .z = kSceneryZ}, sign.unlitSign);
    }
}

std::optional<int> YelmirBonus::objectAt(Vec2 point) const {
    const auto inLineWith = [point](float x) { return std::abs(point.x - x) < kReachAcross * uiScale(); };
    if (hasTambourine_)
        return firstIndex(kIdolCount, [&](int idol) {
            // Either the whole column around the post counts, at any height in the window, or the
            // leaning head outside it.
            return (inLineWith(idolX(idol)) && point.y > 0 && point.y < winHeight()) || isOnHead(idol, point);
        });
    return firstIndex(kHoleCount, [&](int hole) {
        return inLineWith(holePlace(hole).x) && std::abs(point.y - holePlace(hole).y) < kReachUp;
    });
}

void YelmirBonus::viborSymbol(int index) {
    if (hasTambourine_)
        viborSuperSymbol(index);
    else
        cast(index);
}

// Builds an action to end a sequence with. won is fixed when the action is built, but
// hasTambourine_ is read when it runs. The flag stays set during the idols' game, so a win there
// starts that game again, and it goes on until a draw is lost.
Action YelmirBonus::endStade(bool won) {
    return call([this, won] {
        if (!won)
            saveWin();
        else if (hasTambourine_)
            startSuperGame();
        else
            restartVibor();
    });
}

void YelmirBonus::cast(int hole) {
    // The previous animation must not go on changing frames under the new one.
    fisherman_->stopActions();
    if (winsDraw(catchChance_)) {
        // The award must come before animCatch, which shuffles the holes' values.
        award(holeValues_[hole]);
        fisherman_->setPosition({holePlace(hole).x + 0.001f * winHeight(), 0.25f * winHeight()});
        animCatch(hole);
    } else {
        fisherman_->setPosition({holePlace(hole).x + 0.045f * winHeight(), 0.245f * winHeight()});
        animRazoruvoLose();
    }
}

void YelmirBonus::animCatch(int hole) {
    // The draw gives 0 to 99, so a chance of 25 is met by 0 to 24, a quarter of the catches.
    hasTambourine_ = randomBelow(100) < tambourineChance_;
    // Taken before the shuffle below, or the creature and its sign would not match the multiplier
    // that was paid.
    const int kind = kindOfCatch(holeValues_[hole]);
    // The tambourine has no sign, so nothing lights up for it.
    if (!hasTambourine_)
        run(after(kBiteSeconds, [this, kind] { replaceSp(kind); }));

    // The catch stays hidden for the second that the bite takes. After its animation the signs and
    // the fisherman are put back first, and only then does endStade open the next pick or clear
    // the scene.
    addContent({.at = holePlace(hole), .anchor = {0.5f, 0}, .z = kCatchZ, .visible = false}, "Yelmir_bonus_buben_1.png")
        .run(sequence(delay(kBiteSeconds), show(),
                      animate(hasTambourine_ ? "Yelmir_bonus_buben" : kCatches[kind].animation), hide(),
                      call([this] { razoruvoStade(); }), endStade(true), removeSelf()));
    // The values change places after every catch, so a hole that paid well says nothing about the
    // next cast.
    shuffleBonusValues(holeValues_);
    fisherman_->run(animate("Yelmir_bonus_win"));
    run(sequence(delay(kSplashSeconds), soundChange()));
}

void YelmirBonus::replaceSp(int kind) {
    signs_[kind]->setFrame(kCatches[kind].litSign);
}

// Puts out every sign, whichever was lit, and returns the fisherman to his waiting pose in the
// middle.
void YelmirBonus::razoruvoStade() {
    for (int kind = 0; kind < kCatchKinds; ++kind)
        signs_[kind]->setFrame(kCatches[kind].unlitSign);
    fisherman_->stopActions();
    fisherman_->setFrame("Yelmir_bonus_anim_1.png");
    fisherman_->setPosition(fromMiddle(0, 0.25f));
}

void YelmirBonus::animRazoruvoLose() {
    // The fisherman's animation decides when the game ends. The sounds below run beside it on
    // their own timing.
    fisherman_->run(sequence(animate("Yelmir_bonus_lose"), endStade(false)));
    run(sequence(delay(kSplashSeconds), soundChange(), soundLose()));
}

void YelmirBonus::startSuperGame() {
    // This takes away the fisherman and the signs of the fishing game. fisherman_ must be given
    // its new sprite below before anything uses it again.
    removeChildByTagAll(kContentTag);
    SM::returnAudio()->stopMusic();
    SM::returnAudio()->stopEffect();
    addContent({.at = fromMiddle(0, 0), .anchor = {0.5f, 0}, .z = kSceneryZ}, "Yelmir_superbonus_fon.png");
    fisherman_ =
        addContent({.at = fromMiddle(0, 0.1f), .anchor = {0.5f, 0}, .z = kFishermanZ}, "Yelmir_superbonus_anim_1.png");
    restartVibor();
}

void YelmirBonus::viborSuperSymbol(int idol) {
    playSound("yelmir_Bonus_superbonus.mp3");
    // The result is drawn and paid before the dance, which only delays showing it.
    const bool won = winsDraw(superChance_);
    if (won)
        award(superMultiplier_);

    fisherman_->setPosition({idolX(idol) - 0.13f * winHeight(), 0.1f * winHeight()});
    fisherman_->run(forever(animate("Yelmir_super_bonus_dance")));
    addContent({.at = fromMiddle(0, 0), .anchor = {0.5f, 0}, .z = kSceneryZ}, "Yelmir_superbonus_fon_2.png");
    const auto verdict = [this, won, idol] { won ? animChestWin() : animChestLose(idol); };
    // The eyes appear at 0.1 seconds and are fully open at 0.7. The verdict follows at 0.1 + 1.1 =
    // 1.2 seconds.
    run(sequence(after(0.1f, [this] { eyes(); }), after(1.1f, verdict)));
}

void YelmirBonus::eyes() {
    // Both idols open their eyes, not just the chosen one, so the eyes don't give away the result.
    for (const auto& pair : kEyes) {
        for (const Vec2 eye : pair)
            addContent({.at = fromMiddle(eye), .scale = 0.0f}, "Yelmir_superbonus_eye.png")
                .run(scaleTo(0.6f, uiScale(), Ease::BackOut));
    }
}

void YelmirBonus::animChestWin() {
    constexpr float kFlashSeconds = 0.1f;
    flash("Yelmir_superbonus_pobeda.png", {.at = fromMiddle(0, 1), .anchor = {0.5f, 1}}, 0, kFlashSeconds);
    // Waits as long as the first picture is shown, so the two follow each other without a gap.
    flash("Yelmir_superbonus_pobeda_2.png", {.at = fromMiddle(0, 0.3f)}, kFlashSeconds, kFlashSeconds);
    run(after(1, [this] { animWinSuperEnd(); }));
    // The whole scene takes 4.2 seconds. The number comes up after the first, which leaves 3.2
    // seconds to read it.
    run(sequence(delay(2 * kFlashSeconds + 4), endStade(true)));
}

void YelmirBonus::animWinSuperEnd() {
    // The fisherman is anchored at his feet in this game, so adding his height gives the point
    // above his head.
    const Vec2 overhead{fisherman_->position().x, fisherman_->position().y + fisherman_->box().height};
    addGoldNumber(*this, {.at = overhead, .scale = 2.5f * uiScale(), .z = kLabelZ}, superMultiplier_);
}

void YelmirBonus::animChestLose(int idol) {
    constexpr float kBoltSeconds = 0.15f;
    // Anchored by its top edge, the bolt hangs from the top of the window in line with the
    // fisherman.
    const Placement fromTheSky{.at = {fisherman_->position().x, winHeight()}, .anchor = {0.5f, 1}, .z = kLightningZ};
    flash("Yelmir_superbonus_molnia_1.png", fromTheSky, 0, kBoltSeconds);
    flash("Yelmir_superbonus_molnia_2.png", fromTheSky, kBoltSeconds, kBoltSeconds);
    addContent({.at = browPlace(idol), .z = 1}, "Yelmir_superbonus_anim_zubi_1.png");

    // The dance repeats forever and would otherwise compete with the losing animation for the
    // frame.
    fisherman_->stopActions();
    // The delay covers both bolts, 0.3 seconds in all, so he reacts only after the second.
    fisherman_->run(sequence(delay(2 * kBoltSeconds), animate("Yelmir_super_bonus_lose"),
                             call([this] { animRazoruvoSuperLose(); })));
}

void YelmirBonus::animRazoruvoSuperLose() {
    fisherman_->setFrame("Yelmir_superbonus_anim_10.png");
    run(sequence(delay(4), endStade(false)));
}

// The sprite exists from the start but is invisible during the wait, and removes itself after wait
// + seconds. The placement is a copy, so hiding it here leaves the caller's own unchanged for a
// second flash.
void YelmirBonus::flash(std::string_view frame, Placement placement, float wait, float seconds) {
    placement.visible = false;
    addContent(placement, frame).run(sequence(delay(wait), show(), delay(seconds), removeSelf()));
}

} // namespace slots
