/*
 * Stages a pick game in two rounds, five hives and then two barrels, each object being registered
 * through offer(). A pick starts separate action sequences on the bear, the chosen object and
 * their children, which run side by side, and the sequence that carries endStade() times the end
 * of the pick. The bear stays in bear_ and changes pose by swapping its children; parts that have
 * to go later are found by tag.
 */
#include "bonus/DrellamyBonus.h"

namespace slots {
namespace {

constexpr int kSwarmTag = 1;
constexpr int kLidTag = 2;
constexpr int kHandsTag = 198;
constexpr int kHeadTag = 199;

// The barrel offered first in buildSuperGame, and so the one that stands on the left.
constexpr int kLeftBarrel = 0;
/// The band round a hive's picture in which a touch does not pick it.
constexpr float kHiveMargin = 40;
constexpr Vec2 kInsideHive{82, 132};

constexpr Cue soundPush{"drellamy_bonus_change.wav"};
constexpr Cue soundWin{"drellamy_bonus_win.wav"};
constexpr Cue soundLose{"drellamy_bonus_pchely.wav"};
constexpr Cue soundSuperWin{"Drellamy_bonus_eat_honey.wav"};

/// Each swarm has a pace of its own, so that the five drift out of step.
Action swarming() {
    return forever(animate("Drellamy_bonus_pcheli", 0.1f + 0.0001f * drawLag()));
}

} // namespace

DrellamyBonus::DrellamyBonus() : PickBonus({}) {
    addBackground("Drellamy_fon.png", -10);
}

void DrellamyBonus::buildObjects() {
    for (int index = 0; index < 5; ++index) {
        // The hives hang by the middle of their top edge, at -0.32, -0.12, 0.08, 0.28 and 0.48
        // from the middle.
        const Vec2 place = fromMiddle(-0.32f + 0.2f * index, 0.48f);
        auto& hive =
            offer(addContent({.at = place, .anchor = {0.5f, 1}, .z = 1}, "Drellamy_ulii_with_medovaya_sota1.png"));
        hive.add<Sprite>({.at = {80, 110}, .z = 8, .tag = kSwarmTag}, "Drellamy_bonus_pcheli_1.png").run(swarming());
    }
}

void DrellamyBonus::buildCharacter() {
    bear_ = addContent({.z = 5}, "Drellamy_medved_1.png");
    MedvetStade();
}

void DrellamyBonus::MedvetStade() {
    // This runs at the start and again after a won pick, so the parts of the previous pose must go
    // before the waiting paw is added, or they would pile up.
    bear_->removeChildren();
    bear_->setPosition(onBackdrop(0.075f, 0.15f));
    bear_->setFrame("Drellamy_medved_1.png");
    bear_->add<Sprite>({.at = {293.9f, 198}, .anchor = {1, 1}, .z = 5}, "Drellamy_lapa_1.png")
        .run(forever(animate("Drellamy_lapa")));
}

bool DrellamyBonus::covers(int index, Vec2 point) const {
    // A negative growth shrinks the box. The barrels of the super game take touches over their
    // whole box.
    const float margin = inSuperGame() ? 0 : kHiveMargin * uiScale();
    return object(index).box().grown(-margin).contains(point);
}

void DrellamyBonus::showPick(Outcome outcome) {
    bear_->removeChildren();
    // The bear steps to the left of the chosen hive and keeps one height for all five.
    bear_->setPosition({chosen().position().x - 0.29f * winHeight(), 0.18f * winHeight()});
    bear_->setFrame("Drellamy_medved_2.png");
    auto& figure = bear_->add<Sprite>({.at = {210, 0}, .anchor = {0, 0}, .z = 5}, "Drellamy_medved_2_1.png");
    chosen().removeChildByTagAll(kSwarmTag);
    if (outcome == Outcome::Won)
        animMedvetGem(figure);
    else
        animMedvetLose(figure);
}

void DrellamyBonus::animMedvetGem(Sprite& figure) {
    chosen().add<Sprite>({.at = kInsideHive, .z = -1}, "Drellamy_bonus_medovaya_sota.png");
    chosen().run(sequence(delay(0.4f), soundPush(), soundWin(), animate("Drellamy_ulii_with_medovaya_sota")));
    // MedvetStade removes the bear's children, and this figure is one of them, so it has to be the
    // last step of the sequence.
    figure.run(sequence(animate("Drellamy_medved_2"), call([this] { animCreateLabel(); }), delay(1), endStade(),
                        call([this] { MedvetStade(); })));
}

void DrellamyBonus::animMedvetLose(Sprite& figure) {
    chosen()
        .add<Sprite>({.at = kInsideHive, .z = -1}, "Drellamy_bonus_OSA_1.png")
        .run(forever(animate("Drellamy_bonus_OSA")));
    // The hive waits 0.4 s while the bear's own animation is already running. The wasp's loop has
    // no end of its own, so the figure's sequence is what ends the pick.
    chosen().run(sequence(delay(0.4f), soundPush(), soundLose(), animate("Drellamy_os")));
    figure.run(sequence(animate("Drellamy_medved_lose"), delay(2), endStade()));
}

void DrellamyBonus::animCreateLabel() {
    const Rect hive = chosen().box();
    // The hive is anchored at its top, so its position gives the height of its upper edge. The
    // label's right end sits there, 38% of the way across, and starts invisible for leapIntoView
    // to bring in.
    const Vec2 place{hive.left() + 0.38f * hive.width, chosen().position().y};
    auto& label = addMultiplierLabel({.at = place, .anchor = {1, 0.5f}, .z = 5, .color = color::kYellow, .opacity = 0});
    leapIntoView(label, 0.005f, 0.01f);
}

void DrellamyBonus::buildSuperGame() {
    bear_ = addContent({.at = fromMiddle(0, 0.3f), .z = 5}, "Drellamy_bonus_medved_3.png");
    // Hands and head are separate tagged children, so that showSuperPick can replace each without
    // touching the body.
    bear_->add<Sprite>({.at = {115, 180}, .z = 1, .tag = kHandsTag}, "Drellamy_bonus_ruki.png");
    bear_->add<Sprite>({.at = {130, 270}, .z = 2, .tag = kHeadTag}, "Drellamy_bonus_medved_boshka_1.png");
    for (int index = 0; index < 2; ++index) {
        // The places are those of the barrels' right edges, at -0.06 and 0.54.
        const Vec2 place = fromMiddle(-0.06f + 0.6f * index, 0.31f);
        auto& barrel = offer(addContent({.at = place, .anchor = {1, 0.5f}, .z = -7}, "Drellamy_bonus_bochka.png"));
        barrel.add<Sprite>({.at = {102, 230}, .z = 1, .tag = kLidTag}, "Drellamy_bonus_bochka_krishka.png");
        // The back wall lies at -8 and the lid at 1, which leaves room for fillBarrel to put the
        // contents at -1, before the wall but behind the barrel's front.
        barrel.add<Sprite>({.at = {100, 218}, .z = -8}, "Drellamy_bonus_bochka_stenka.png");
    }
}

void DrellamyBonus::showSuperPick(bool won) {
    // Only the horizontal scale turns negative, which mirrors the bear towards the left barrel and
    // keeps his size.
    if (selected == kLeftBarrel)
        bear_->setScaleX(-uiScale());
    chosen().removeChildByTagAll(kLidTag);
    bear_->removeChildByTagAll(kHandsTag);
    bear_->childWithTag(kHeadTag)->run(sequence(animate("Drellamy_bonus_medved_boshka"), removeSelf()));
    auto& arms = bear_->add<Sprite>({.at = {186.8f, 240}, .z = 1}, "Drellamy_bonus_ruki_osa_1.png");
    if (won)
        animChestWin(arms);
    else
        animChestLose(arms);
}

Sprite& DrellamyBonus::fillBarrel(Vec2 place, std::string_view frame) {
    auto& contents = chosen().add<Sprite>({.at = place, .z = -1}, frame);
    // The contents are a child of the barrel and inherit its scale, so a plain -1 mirrors them.
    if (selected == kLeftBarrel)
        contents.setScaleX(-1);
    return contents;
}

void DrellamyBonus::animChestWin(Sprite& arms) {
    fillBarrel({100, 220}, "Drellamy_bonus_bochka_med.png");
    // Three timelines run together: the eating sound starts at about 1, 2 and 3 s, the label comes
    // at 1 s, and the game moves on at 4 s.
    run(repeat(3, sequence(delay(1), soundSuperWin())));
    arms.run(
        sequence(animate("Drellamy_bonus_ruki"), jumpTo({158, 220}), repeat(3, animate("Drellamy_bonus_ruki_med"))));
    bear_->run(after(1, [this] { animWinSuperEnd(); }));
    bear_->run(sequence(delay(4), endStade()));
}

void DrellamyBonus::animChestLose(Sprite& arms) {
    soundLose.playNow();
    arms.run(animate("Drellamy_bonus_ruki_osa"));
    auto& wasp = fillBarrel({100, 150}, "Drellamy_bonus_OSA_1.png");
    wasp.run(forever(animate("Drellamy_bonus_OSA")));
    // This runs beside the wing loop: the wasp rises from 150 to 250 in 0.4 s, hovers for 2 s and
    // then ends the pick.
    wasp.run(sequence(moveTo(0.4f, {100, 250}), delay(2), endStade()));
}

void DrellamyBonus::animWinSuperEnd() {
    addSuperLabel(chosen(), {.at = chosen().pointAt(1 / 3.0f, 1.55f), .scale = 1.5f, .z = 99});
}

} // namespace slots
