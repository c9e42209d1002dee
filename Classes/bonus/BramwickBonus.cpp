/*
 * Supplies the scenery, the pickable objects and the shows for a pick game and its super game. The
 * constructor builds scenery that stays, while the build methods add tagged content and offer the
 * objects in index order. Each show runs timed actions and reaches `endStade` on a win and on a
 * loss alike.
 */
#include "bonus/BramwickBonus.h"

namespace slots {
namespace {

constexpr int kCaps = 5;
constexpr int kPlates = 2;
constexpr int kSteamPuffs = 3;
constexpr const char* kArrowToRight = "Bramwick_bonus_arrow_1.png";
constexpr const char* kArrowToLeft = "Bramwick_bonus_arrow_2.png";

float sceneryScale() {
    return 0.8f * uiScale();
}

constexpr Cue soundOpen{"bramwick_bonus_krishka.wav"};
constexpr Cue soundWin{"bramwick_krishka_win.wav"};
constexpr Cue soundLose{"bramwick_krishka_fail.wav"};

} // namespace

BramwickBonus::BramwickBonus() : PickBonus({}) {
    hideCabinet();
    add<Sprite>({.at = fromMiddle(0, 0.577f), .scale = sceneryScale(), .z = -20}, "Bramwick_bonus_fon_1.png");
    auto& boiler = add<Sprite>({.at = onScreen(1 / 1.995f, 0.569f), .scale = sceneryScale(), .z = -19},
                               "Bramwick_bonus_fon_2.png");
    boiler.add<Sprite>({.at = boiler.pointAt(1, 0), .anchor = {1, 0}, .z = 5}, "Bramwick_bonus_fon_fire.png");
}

bool BramwickBonus::winsPick(int chance) const {
    const int drawn = randomBelow(100);
    // The draw is 0 to 99 and the comparison inclusive, so a chance of 40 wins 41 times in 100,
    // and 99 or more wins for certain.
    return chance < 0 || chance >= drawn;
}

Sprite& BramwickBonus::addProp(Placement placement, std::string_view frame) {
    // Replaces any scale in the placement, and so keeps `addContent` from filling in the full
    // screen scale.
    placement.scale = sceneryScale();
    return addContent(placement, frame);
}

void BramwickBonus::addCook(Vec2 place) {
    auto& cook = addContent({.at = place, .z = -10}, "Bramwick_man.png");
    cook.add<Sprite>({.at = cook.pointAt(0.25f, 0.658f), .anchor = {0, 1}, .z = 1}, "Bramwick_eyes.png");
}

void BramwickBonus::buildObjects() {
    for (int index = 0; index < kCaps; ++index)
        offer(addProp({.at = fromMiddle(-0.248f + 0.13f * index, 0.6f), .z = -7}, "Bramwick_bonus_cap_1.png"));
}

void BramwickBonus::buildCharacter() {
    addCook(fromMiddle(-0.12f, 0.29f));
}

void BramwickBonus::showPick(Outcome outcome) {
    const bool won = outcome == Outcome::Won;
    // The label follows half a second after the cap begins to open. A loss waits another half
    // second first and sounds after its label is up.
    Action reveal = sequence(call([this] { animDisplayTelega(); }), after(0.5f, [this, won] { animCreateLabel(won); }));
    run(won ? std::move(reveal) : sequence(delay(0.5f), std::move(reveal), soundLose()));
}

void BramwickBonus::animDisplayTelega() {
    // The last pick leaves its cap open for one more second before the stage ends.
    chosen().run(sequence(soundOpen(), animate("Bramwick_bonus_cap"), delay(isLastPick() ? 1 : 0), endStade()));
}

void BramwickBonus::animCreateLabel(bool won) {
    const Placement underCap{.at = chosen().position() * Vec2{1, 1.015f}, .anchor = {0.5f, 0.8f}, .z = -3};
    if (won)
        addMultiplierLabel(underCap);
    else
        addProp(underCap, "Bramwick_bonus_exit.png");
}

void BramwickBonus::buildSuperGame() {
    auto& backdrop =
        addProp({.at = fromMiddle(0, 1 / 1.75f), .anchor = {0.5f, 0.45f}, .z = -19}, "Bramwick_bonus_arrow_back.png");
    spinner_ =
        backdrop.add<Sprite>({.at = backdrop.pointAt(0.5f, 0.5f), .anchor = {0.5f, 0.45f}, .z = 5}, kArrowToRight);
    spinner_->run(forever(animate("Bramwick_bonus_arrow")));
    addCook(fromMiddle(-0.09f, 0.29f));
    for (int index = 0; index < kPlates; ++index)
        offer(addProp({.at = fromMiddle(-0.2f + 0.4f * index, 0.58f)}, "Bramwick_bonus_plate_top.png"));
}

void BramwickBonus::showSuperPick(bool won) {
    // The looping animation would replace the frame set next, so it has to stop first.
    spinner_->stopActions();
    // Plate 0 stands on the left, at -0.2, and plate 1 on the right, at 0.2.
    spinner_->setFrame(selected == 0 ? kArrowToLeft : kArrowToRight);
    chosen().setFrame("Bramwick_bonus_plate.png");
    addProp({.at = chosen().position(), .z = -7}, won ? "Bramwick_bonus_chicken.png" : "Bramwick_bonus_fish.png");
    if (won) {
        animSteam();
        popSuperLabel();
    }
    (won ? soundWin : soundLose).playNow();
    chosen().run(sequence(delay(2), endStade()));
}

void BramwickBonus::animSteam() {
    for (int puff = 0; puff < kSteamPuffs; ++puff) {
        // The puffs start at 0, 0.3 and 0.6 seconds. One cycle takes 0.9 seconds, so they stay a
        // third of a cycle apart.
        addProp({.at = chosen().position(), .anchor = {0.5f, 0}, .z = -6, .opacity = 0},
                "Bramwick_bonus_steam_" + std::to_string(puff + 1) + ".png")
            .run(sequence(delay(0.3f * puff), forever(fadeIn(0.45f), fadeOut(0.45f))));
    }
}

} // namespace slots
