/*
 * Shows a main game pick as timers started together: the lever is pulled, the cart tips after
 * kTipSeconds, its load falls, and the miner reacts. The base has already drawn the outcome, which
 * decides whether the load is a gem or acid and which reaction follows. In the super game the
 * parts follow one another by callbacks instead, from the miner to the chest and back to him. In
 * both, endStade sits at the end of the last reaction, so the next step waits for the animation.
 */
#include "bonus/QuibbetBonus.h"

namespace slots {
namespace {

constexpr int kChests = 2;
constexpr float kTipSeconds = 1.5f;
// Counted from the pick, not from the tipping: the load appears at 1.5 seconds and starts to move
// at 1.6.
constexpr float kSpillSeconds = 1.6f;
constexpr Color kGemGreen{0, 255, 0};
constexpr const char* kMinerAtRest = "quibbet_bonus_win_6.png";
constexpr const char* kCrown = "quibbet_bonus2_crown.png";

Action animDisplayQuibbetNormal() {
    return showFrame(kMinerAtRest);
}

} // namespace

// With the life item set, showPick can receive Outcome::Saved, at most once a game and when the
// bet is high enough.
QuibbetBonus::QuibbetBonus() : PickBonus({.lifeItem = true}) {
    addBackground("quibbet_bonus_fon_1.jpg", -20);
}

void QuibbetBonus::buildObjects() {
    for (int index = 0; index < kCarts; ++index) {
        offer(addContent({.at = fromMiddle(-0.4f + 0.2f * index, 0.725f), .z = -7}, "quibbet_bonus_tachka_1.png"));
        levers_.at(index) = addContent({.at = fromMiddle(-0.34f + 0.2f * index, 0.17f), .anchor = {0.5f, 0}, .z = -7},
                                       "quibbet_bonus_tumblr_2.png");
    }
}

void QuibbetBonus::buildCharacter() {
    miner_ = addContent({.at = fromMiddle(0, 0.25f), .z = -5}, kMinerAtRest);
}

bool QuibbetBonus::covers(int index, Vec2 point) const {
    // The levers belong to the main game's content, which is removed before the super game, so the
    // stage is tested first and the old handles are left untouched.
    return PickBonus::covers(index, point) || (!inSuperGame() && levers_.at(index)->box().contains(point));
}

void QuibbetBonus::showPick(Outcome outcome) {
    playSound("Quibbet_bonus_dergaet_ruchku.wav");
    miner_->setPosition({chosen().position().x, 0.28f * winHeight()});
    miner_->run(animate("quibbet_bonus_select"));
    animSeletedDisplay();
    run(after(kTipSeconds, [this] { animDisplayTelega(); }));
    // The reactions begin at 1.8 seconds for a win, 2.1 for a saved pick and 2.4 for a loss, after
    // the cart has tipped at 1.5.
    switch (outcome) {
    case Outcome::Won:
        dropGem();
        run(after(kTipSeconds + 0.3f, [this] { animQuibbetGem(); }));
        break;
    case Outcome::Saved:
        pourAcid();
        run(after(kTipSeconds + 0.6f, [this] { animQuibbetTwoChance(); }));
        break;
    case Outcome::Lost:
        pourAcid();
        run(after(kTipSeconds + 0.9f, [this] { animQuibbetLose(); }));
        break;
    }
}

void QuibbetBonus::animSeletedDisplay() {
    // While it is hidden, the miner's own frames show it moving in his hand.
    levers_.at(selected)->run(
        sequence(delay(0.4f), showFrame("quibbet_bonus_tumblr_1.png"), hide(), delay(0.4f), show()));
}

void QuibbetBonus::animDisplayTelega() {
    chosen().setAnchor({0.5f, 0.6f});
    chosen().setFrame("quibbet_bonus_tachka_2.png");
}

void QuibbetBonus::dropGem() {
    auto& gem = addContent({.at = beside(chosen(), 0, -0.02f), .z = -4, .visible = false}, "quibbet_bonus_stone.png");
    gem.setRotation(-86);
    // Both sequences start now and run side by side: the gem shows at 1.5 seconds, falls from 1.6
    // to 2.2 and then removes itself.
    gem.run(sequence(delay(kTipSeconds), show()));
    gem.run(sequence(delay(kSpillSeconds), moveTo(0.6f, {gem.position().x, 0.32f * winHeight()}), removeSelf()));
}

void QuibbetBonus::pourAcid() {
    auto& acid = addContent({.at = beside(chosen(), 0, -0.02f),
                             .anchor = {0.5f, 1.07f},
                             .scale = 1.05f * uiScale(),
                             .z = -4,
                             .visible = false},
                            "quibbet_bonus_acid_1.png");
    acid.run(sequence(delay(kTipSeconds), show()));
    acid.run(sequence(delay(kSpillSeconds), animate("quibbet_bonus_acid"), removeSelf()));
}

void QuibbetBonus::animQuibbetGem() {
    playSound("Quibbet_bonus_vagonetka_oprokidivaetsa.wav");
    miner_->run(sequence(animate("quibbet_bonus_win"), call([this] { animCreateLabel(); }), endStade()));
}

void QuibbetBonus::animQuibbetTwoChance() {
    // Nothing is paid here; the miner goes back to his resting frame and endStade moves on to the
    // next pick or, after the last one, to the super game.
    miner_->run(sequence(animate("quibbet_bonus_two_chance"), animDisplayQuibbetNormal(), delay(0.2f), endStade()));
}

void QuibbetBonus::animQuibbetLose() {
    playSound("Quibbet_bonus_fail.wav");
    miner_->run(sequence(animate("quibbet_bonus_lose"), delay(2), endStade()));
}

void QuibbetBonus::animCreateLabel() {
    addMultiplierLabel({.at = chosen().position(), .anchor = {0.5f, 0.8f}, .z = -3, .color = kGemGreen});
}

void QuibbetBonus::buildSuperGame() {
    addSuperScene("quibbet_bonus_fon_3.jpg").setScale(2.02f * uiScale());
    miner_ = addContent({.at = fromMiddle(0, 0.25f), .z = -5}, "quibbet_bonus_quibbet_1.png");
    miner_->run(forever(animate("quibbet_bonus2_start")));
    for (int index = 0; index < kChests; ++index) {
        const Vec2 place = fromMiddle(-0.11f + 0.34f * index, 0.55f - 0.01f * index);
        auto& chest = offer(addContent({.at = place, .z = -7}, "quibbet_bonus_chest_1.png"));
        addBlinkingArrow(chest, {60, 150}, index == 1);
    }
}

void QuibbetBonus::showSuperPick(bool won) {
    // The arrows would blink over the prize.
    for (int index = 0; index < kChests; ++index)
        removeBlinkingArrow(object(index));
    miner_->stopActions();
    miner_->setPosition(beside(chosen(), -0.095f, -0.062f));
    // The result is already drawn and paid, so won is carried through the animation just to choose
    // what is shown.
    miner_->run(
        sequence(animate("quibbet_bonus2_select"), call([this, won] { won ? animChestWin() : animChestLose(); })));
}

void QuibbetBonus::animChestWin() {
    playSound("Quibbet_super_bonus_win.wav");
    chosen().run(sequence(animate("quibbet_bonus_chest_win"), call([this] { animQuibbetSuperWin(); })));
    addContent({.at = beside(chosen(), -0.02f, 0.01f), .z = -4, .visible = false}, kCrown)
        .run(sequence(delay(0.6f), show(), delay(0.7f), removeSelf()));
}

void QuibbetBonus::animQuibbetSuperWin() {
    miner_->run(sequence(animate("quibbet_bonus2_win_1"), call([this] { animCrownSuper(); })));
}

void QuibbetBonus::animCrownSuper() {
    const Sprite& miner = *miner_;
    miner_->setFrame("quibbet_bonus_quibbet_13.png");
    auto& crown = addContent({.at = beside(miner, 0.055f, 0.095f), .z = -4}, kCrown);
    crown.setRotation(-30);
    // One full turn in the second that the flight takes brings the crown back to -30 as it lands.
    crown.run(rotateBy(1, -360));
    // The crown is hidden and not removed, since this sequence runs on it and still has to show
    // the label, wait and end the stage.
    crown.run(
        sequence(bezierTo(1, beside(miner, 0.05f, 0.21f), beside(miner, -0.03f, 0.21f), beside(miner, -0.035f, 0.09f)),
                 hide(), call([this] { animWinSuperEnd(); }), delay(2), endStade()));
}

void QuibbetBonus::animWinSuperEnd() {
    miner_->setFrame("quibbet_bonus_quibbet_14.png");
    popSuperLabel();
}

void QuibbetBonus::animChestLose() {
    playSound("Quibbet_super_bonus_fail.wav");
    chosen().run(sequence(animate("quibbet_bonus_chest_lose"), call([this] { animQuibbetSuperLose(); })));
}

void QuibbetBonus::animQuibbetSuperLose() {
    miner_->run(sequence(animate("quibbet_bonus2_lose"), delay(3), endStade()));
}

} // namespace slots
