/*
 * Stages the pick game as short choreographies over the rules in PickBonus, which has drawn the
 * outcome and paid any prize before showPick or showSuperPick is called. The methods here build
 * the ovens or the bushes, then chain animations, sounds and labels. One chain in a show finishes
 * with endStade, which hands control back for the next pick, the super game or the end.
 * grandmother_ points at the main game's figure first and at a new one once the super game is
 * built.
 */
#include "bonus/MoppleBonus.h"

namespace slots {
namespace {

constexpr int kDoorTag = 1;

struct Dish {
    const char* frame;
    Vec2 place;
};

constexpr std::array kDishes{
    Dish{"mopple_bonus_cake.png", {32, 52}},
    Dish{"mopple_bonus_chicken.png", {23, 51}},
    Dish{"mopple_bonus_fish.png", {35, 68}},
    Dish{"mopple_bonus_pig.png", {24, 51}},
};

constexpr Cue soundChange{"mopple_bonus_open_door.wav"};
constexpr Cue soundWin{"Mopple_bonus_win_symbol.wav"};
constexpr Cue soundLose{"Mopple_bonus_fail.wav"};
constexpr Cue soundSuperWin{"mopple_bonus_kolobok_win.wav"};

/// The grandmother ("babka") is dismayed.
Action babSprite() {
    return showFrame("mopple_bonus2_babka_7.png");
}
Action animSmoke() {
    return animate("mopple_bonus_smoke");
}
/// The wolf crouches.
Action animMoppleSuperLose() {
    return showFrame("mopple_bonus_wolf_1.png");
}
/// Despite its name, the wolf pounces.
Action animMoppleSuperWin() {
    return showFrame("mopple_bonus_wolf_2.png");
}

Action waiting() {
    return forever(delay(1), animate("mopple_bonus2_babka_stade"), delay(4));
}

// The ten animations are drawn once, when the action is built, and the same ten then repeat; a
// draw of 0 to 2 gives cat 1 to 3.
Action catIdling() {
    std::vector<Action> steps(10);
    for (Action& step : steps)
        step = sequence(animate("mopple_bonus_cat_" + std::to_string(randomBelow(3) + 1)), delay(5));
    return forever(sequence(std::move(steps)));
}

} // namespace

MoppleBonus::MoppleBonus() : PickBonus({}) {
    addBackground("mopple_bonus_fon2.png", -20);
}

void MoppleBonus::buildObjects() {
    for (int index = 0; index < 5; ++index) {
        const Vec2 place = fromMiddle(-0.365f + 0.18f * index, index % 2 == 0 ? 0.59f : 0.6f);
        auto& oven = offer(addContent({.at = place, .anchor = {0.5f, 1}, .z = 1}, "mopple_bonus_pech_1.png"));
        // The door lies at z 2 so that the dish or smoke added later at z 1 stays behind it until
        // it opens; the tag is how the pick finds it again.
        oven.add<Sprite>({.anchor = {0, 0}, .z = 2, .tag = kDoorTag}, "mopple_bonus_pech_2.png");
    }
}

void MoppleBonus::buildCharacter() {
    grandmother_ = addContent({.at = fromMiddle(0, 0.05f), .anchor = {0.5f, 0}, .z = 5}, "mopple_bonus2_babka_1.png");
    grandmother_->run(waiting());
    addContent({.at = {0.85f * midX(), 0.78f * winHeight()}, .z = -10}, "mopple_bonus_cat_1.png").run(catIdling());
}

void MoppleBonus::showPick(Outcome outcome) {
    // The waiting loop runs forever, so it is stopped before the pick's own animation, or both
    // would change her frames.
    grandmother_->stopActions();
    grandmother_->setPosition({chosen().position().x, 0.08f * winHeight()});
    if (outcome == Outcome::Won)
        animMoppleGem();
    else
        animMoppleLose();
}

void MoppleBonus::animMoppleGem() {
    const Dish& dish = kDishes[randomBelow(kDishes.size())];
    chosen().add<Sprite>({.at = dish.place, .anchor = {0, 0}, .z = 1}, dish.frame);
    chosen().childWithTag(kDoorTag)->run(
        sequence(delay(0.3f), soundChange(), soundWin(), animate("mopple_bonus_pech")));
    // MoppleStade starts a new waiting loop on the same node while this sequence goes on to its
    // pause and endStade, so it must not stop her actions.
    grandmother_->run(sequence(animate("mopple_bonus2_babka"), call([this] { animCreateLabel(); }),
                               call([this] { MoppleStade(); }), delay(3), endStade()));
}

void MoppleBonus::animMoppleLose() {
    auto& smoke = chosen().add<Sprite>({.at = {5, 39}, .anchor = {0, 0}, .z = 1}, "mopple_bonus_smoke_1.png");
    smoke.run(sequence(delay(0.3f), animSmoke()));
    chosen().childWithTag(kDoorTag)->run(
        sequence(delay(0.3f), soundChange(), animate("mopple_bonus_pech"), soundLose(), delay(5), endStade()));
    grandmother_->run(sequence(animate("mopple_bonus2_babka"), babSprite()));
}

void MoppleBonus::animCreateLabel() {
    const Vec2 place = chosen().position() * Vec2{1, 0.9f};
    addMultiplierLabel({.at = place, .anchor = {0.55f, 0.5f}, .z = 5, .color = color::kYellow, .opacity = 0})
        .run(fadeIn(0.35f));
}

void MoppleBonus::MoppleStade() {
    grandmother_->setFrame("mopple_bonus2_babka_2.png");
    grandmother_->run(waiting());
}

void MoppleBonus::buildSuperGame() {
    addSuperScene("mopple_bonus_fon.png");
    grandmother_ = addContent({.at = fromMiddle(0, 0.01f), .z = 5}, "mopple_bonus_babka_1.png");
    for (int index = 0; index < 2; ++index) {
        const Vec2 place = fromMiddle(-0.15f + 0.6f * index, 0.28f);
        offer(addContent({.at = place, .anchor = {1, 0.5f}, .z = -7}, "mopple_bonus_bush_1.png"))
            .run(forever(animate("mopple_bonus_bush"), delay(0.3f + 0.1f * randomBelow(4))));
    }
}

void MoppleBonus::showSuperPick(bool won) {
    // The first bush ends at -0.15, to the left of her place at 0, so she is moved out to -0.6 for
    // it; for the second she stays where she is.
    if (selected == 0)
        grandmother_->setPosition(fromMiddle(-0.6f, 0.01f));
    if (won)
        animChestWin();
    else
        animChestLose();
}

void MoppleBonus::animChestWin() {
    chosen().setVisible(false);
    grandmother_->run(animate("mopple_bonus_babka_mopple"));
    run(sequence(delay(1), soundSuperWin(), call([this] { animWinSuperEnd(); })));
    run(sequence(delay(7), endStade()));
}

void MoppleBonus::animWinSuperEnd() {
    addSuperLabel(*this, {.at = fromMiddle(0, 0.7f), .scale = 3 * uiScale(), .z = 6});
}

void MoppleBonus::animChestLose() {
    grandmother_->run(animate("mopple_bonus_babka_volchara"));
    const Vec2 lair = chosen().box().centre();
    auto& wolf = addContent({.at = lair, .z = -8}, "mopple_bonus_wolf_1.png");
    wolf.run(animate("mopple_bonus_wolf"));
    const auto clearTheBush = [](Node& node) { node.setZ(4); };
    // The wolf starts at z -8 behind the bush at -7, rises, and is brought to z 4 at the top of
    // the leap so that he comes down in front of the bush but behind the grandmother at 5.
    wolf.run(sequence(delay(1), animMoppleSuperLose(), moveBy(0.7f, Vec2{0, 0.22f} * winHeight(), Ease::SineOut),
                      change(clearTheBush), animMoppleSuperWin(), moveBy(0.4f, Vec2{-0.04f, -0.35f} * winHeight()),
                      showFrame("mopple_bonus_wolf_6.png")));
    run(sequence(delay(2), soundLose(), endStade()));
}

} // namespace slots
