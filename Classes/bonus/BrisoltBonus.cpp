/*
 * Stages each pick with parallel actions on the sailor and the chosen object, kept in step by
 * matching delays. The arrows share their indexes with the fins and are rebuilt with them. After a
 * win or a saved pick, `razoruvoStade` restores the waiting scene just before `endStade`; a loss
 * goes straight to `endStade`. The super game puts a new sprite in `sailor_`.
 */
#include "bonus/BrisoltBonus.h"

namespace slots {
namespace {

constexpr int kFins = 5;
/// A touch this near to an arrow picks its fin.
constexpr float kArrowMargin = 40;
/// The chosen fin stays under water while the sailor rows.
constexpr float kDiveSeconds = 1.8f;
/// The sailor has hold of the rope before the meat moves.
constexpr float kGripSeconds = 0.28f;

constexpr Cue soundChange{"brisolt_bonus_change.wav"};
constexpr Cue soundLose{"brisolt_bonus_fail.wav"};
constexpr Cue soundWin{"brisolt_super_bonus_win.wav"};

Action swimming(Vec2 home) {
    // The swing is 0.09 to 0.11 of the window's height, in steps of 0.005. The second curve ends
    // at `home`, where the first begins, so the loop closes without a jump.
    const float swing = 0.09f + 0.005f * randomBelow(5);
    const auto point = [&](float share, float rise) { return home + Vec2{share * swing, rise} * winHeight(); };
    return forever(bezierTo(2, point(0.1f, -0.01f), point(0.9f, -0.01f), point(1, 0.01f)),
                   bezierTo(2, point(0.9f, 0.03f), point(0.1f, 0.03f), home));
}

Action turning() {
    const auto turnTo = [](float facing) { return scaleTo(0.9f, Vec2{facing, 1} * uiScale()); };
    // Narrowing to 0 and widening to -1 mirrors the picture, which looks like a turn. One round
    // takes 4 seconds, the same as a round of `swimming`, so the two loops keep step.
    return forever(turnTo(1), delay(0.2f), turnTo(0), turnTo(-1), delay(0.2f), turnTo(0));
}

Action pointing() {
    return forever(animate("Brisolt_bonus_moryak_pokazivaet"));
}

Action rowing() {
    return sequence(animate("Brisolt_bonus_moryak_razminka"), animate("Brisolt_bonus_moryak_grebet"));
}

/// The snared man rocks on his rope.
Action cut() {
    return forever(rotateTo(0.55f, 2), rotateTo(0.55f, -2));
}

} // namespace

BrisoltBonus::BrisoltBonus() : PickBonus({.lifeItem = true}) {
    // Below the land and the super game's background.
    addBackground("Brisolt_bonus_fon.png", -21);
}

void BrisoltBonus::buildObjects() {
    addContent({.at = fromMiddle(0, 0.655f), .z = -19}, "Brisolt_bonus_ostrov.png");
    arrows_.clear();
    for (int index = 0; index < kFins; ++index) {
        const float across = 0.15f + 0.17f * index;
        auto& fin = offer(
            addContent({.at = onBackdrop(across, 0.55f), .anchor = {0.5f, 0}, .z = 5}, "Brisolt_bonus_plavnik.png"));
        fin.add<Sprite>({.at = fin.pointAt(0.5f, 0), .anchor = {0.5f, -0.2f}, .z = 5}, "Brisolt_bonus_volni_1.png")
            .run(forever(animate("Brisolt_bonus_volni")));
        // The two loops can run together because one changes the position and the other the scale.
        fin.run(swimming(fin.position()));
        fin.run(turning());
        arrows_.emplace_back(
            addContent({.at = onBackdrop(across, 0.45f), .anchor = {0.5f, 0}, .z = 5}, "Brisolt_bonus_strelka.png"));
    }
}

void BrisoltBonus::buildCharacter() {
    sailor_ = addContent({.at = fromMiddle(0, 0.15f), .z = 5}, "Brisolt_bonus_moryak_grebet_1.png");
    sailor_->run(pointing());
}

bool BrisoltBonus::covers(int index, Vec2 point) const {
    // The arrows stand still while the fins swim, which gives the player a steady target. They are
    // left out in the super game, where indexes 0 and 1 mean joints of meat and `arrows_` still
    // holds those of the first stage.
    return PickBonus::covers(index, point) ||
           (!inSuperGame() && arrows_.at(index)->box().grown(kArrowMargin * uiScale()).contains(point));
}

void BrisoltBonus::showPick(Outcome outcome) {
    Sprite& fin = chosen();
    // Turning may have stopped at any width, mirrored or close to 0, so the scale is restored
    // before this sprite reappears as a dolphin or shark. `removeChildren` takes away the waves.
    fin.stopActions();
    fin.setScale(uiScale());
    fin.removeChildren();
    fin.setVisible(false);
    for (const Handle<Sprite>& arrow : arrows_)
        arrow->setVisible(false);
    sailor_->stopActions();
    sailor_->setPosition({fin.position().x, 0.15f * winHeight()});
    switch (outcome) {
    case Outcome::Won:
        animRazoruvoGem();
        break;
    case Outcome::Saved:
        animRazoruvoTwoChance();
        break;
    case Outcome::Lost:
        animRazoruvoLose();
        break;
    }
}

void BrisoltBonus::animRazoruvoGem() {
    sailor_->run(rowing());
    // The delay runs while the fin is hidden, and the same sprite then comes up as the dolphin.
    // The label appears where the chosen fin's arrow stood, which `razoruvoStade` leaves hidden.
    chosen().run(sequence(delay(kDiveSeconds), show(), soundChange(), animate("Brisolt_Bonus_delfin"), hide(),
                          call([this] { animCreateLabel(); }), call([this] { razoruvoStade(); }), endStade()));
}

void BrisoltBonus::animRazoruvoTwoChance() {
    Sprite& shark = chosen();
    // In front of the sailor, who is at 5. The ring is a child of the shark, so it moves and
    // vanishes with it; it shows at 2.05 seconds, a quarter of a second after the shark surfaces.
    shark.setZ(6);
    shark.setPosition({shark.position().x, 0.3f * winHeight()});
    shark.add<Sprite>({.anchor = {0, 0}, .z = 1, .visible = false}, "Brisolt_Bonus_krug_2.png")
        .run(sequence(delay(2.05f), show(), animate("Brisolt_Bonus_krug")));
    meetShark(sequence(call([this] { chosen().setVisible(false); }), call([this] { razoruvoStade(); }), endStade()));
}

void BrisoltBonus::animRazoruvoLose() {
    meetShark(endStade());
}

void BrisoltBonus::meetShark(Action ending) {
    chosen().run(sequence(delay(kDiveSeconds), show(), soundLose(), animate("Brisolt_Bonus_akula")));
    // `ending` belongs to the sailor's sequence, so it waits for his rowing, his fright and
    // another 1.1 seconds, however long the shark's animation takes.
    sailor_->run(sequence(rowing(), animate("Brisolt_bonus_moryak_pugaetsya"), delay(1.1f), std::move(ending)));
}

void BrisoltBonus::animCreateLabel() {
    constexpr Color kAqua{117, 247, 246};
    addMultiplierLabel({.at = arrows_.at(selected)->position(), .z = 5, .color = kAqua, .opacity = 0})
        .run(fadeIn(0.5f));
}

void BrisoltBonus::razoruvoStade() {
    // Arrows of fins already picked stay hidden: after fins 1 and 3, those of 0, 2 and 4 return.
    for (int index = 0; index < kFins; ++index)
        arrows_.at(index)->setVisible(!isPicked(index));
    sailor_->setPosition(fromMiddle(0, 0.15f));
    sailor_->run(pointing());
}

void BrisoltBonus::buildSuperGame() {
    addContent({.at = fromMiddle(0, 0.455f), .z = -20}, "Brisolt_SuperBonus.png");
    sailor_ = addContent({.at = fromMiddle(0, 0.1f), .anchor = {0.5f, 0}, .z = 5}, "Brisolt_Superbonus_man.png");
    sailor_->run(forever(animate("Brisolt_Superbonus_man_vverh")));
    for (const float across : {-0.3f, 0.3f})
        offer(addContent({.at = fromMiddle(across, 1 / 1.2f), .z = -7}, "Brisolt_Superbonus_myaso.png"));
}

void BrisoltBonus::showSuperPick(bool won) {
    Sprite& meat = chosen();
    const bool mirrored = selected == 0;
    sailor_->stopActions();
    sailor_->setScaleX(mirrored ? -uiScale() : uiScale());
    // He stands on the side of the joint that faces the middle: to the right of the left joint,
    // mirrored, and to the left of the right one.
    sailor_->setPosition({meat.position().x + (mirrored ? 0.14f : -0.13f) * winHeight(), 0.1f * winHeight()});
    sailor_->run(animate("Brisolt_Superbonus_man_tyanet_verevku"));

    const auto moveToHeight = [&meat](float seconds, float share) {
        // The height is read while the sequence is being built, before the meat moves, so each
        // share refers to the starting height. From 800, the losing path goes to 680 and then to
        // 2120, not to 2.65 times 680.
        return moveTo(seconds, meat.position() * Vec2{1, share});
    };
    if (won) {
        meat.run(sequence(delay(kGripSeconds), moveToHeight(0.4f, 0.65f), hide()));
        run(after(0.4f, [this] { animChestWin(); }));
    } else {
        meat.run(
            sequence(delay(kGripSeconds), moveToHeight(0.1f, 0.85f), delay(0.38f), moveToHeight(0.4f, 2.65f), hide()));
        run(after(0.4f, [this] { animChestLose(); }));
    }
}

void BrisoltBonus::animChestWin() {
    sailor_->run(sequence(soundWin(), animate("Brisolt_Superbonus_man_beret myaso")));
    run(after(1, [this] { animWinSuperEnd(); }));
    // The label comes up at 1 second and so stands for 3 seconds before the stage ends.
    run(sequence(delay(4), endStade()));
}

void BrisoltBonus::animWinSuperEnd() {
    addSuperLabel(*this, {.at = fromMiddle(0, 0.65f), .scale = 7 * uiScale(), .z = 6});
}

void BrisoltBonus::animChestLose() {
    sailor_->run(sequence(soundLose(), animate("Brisolt_Superbonus_man_padaet")));
    auto& hat = addContent({.at = sailor_->position(), .anchor = {0.5f, 0}, .z = 5, .visible = false},
                           "Brisolt_Superbonus_man_padaet_shapka.png");
    hat.setScale(sailor_->scale());
    // The hat appears at 1.6 seconds, just as the sailor is moved to the top, and the stage ends 2
    // seconds later.
    hat.run(sequence(delay(1.6f), show(), call([this] { animRazoruvoSuperLose(); }), delay(2), endStade()));
}

void BrisoltBonus::animRazoruvoSuperLose() {
    // With the anchor at his top edge, placed at the top of the window, he hangs from there and
    // `cut` rocks him about that point.
    sailor_->setAnchor({0.5f, 1});
    sailor_->setPosition({sailor_->position().x, winHeight()});
    sailor_->run(cut());
}

} // namespace slots
