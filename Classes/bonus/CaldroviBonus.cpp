/*
 * Stages a safe-cracking game and a super game with two doorways, both around one agent built by
 * `addAgent`. His head is a sprite of its own: it is hidden while the body plays the cracking
 * frames, and in the super game it changes expression alone. Parts of safes and doorways are
 * children that later steps find by tag. A first-stage pick goes through `crackSafe` to `openDoor`
 * and then splits by outcome, and each branch ends in `endStade`.
 */
#include "bonus/CaldroviBonus.h"

namespace slots {
namespace {

constexpr int kSafes = 4;

// The parts of a safe and of a doorway.
constexpr int kDialTag = 1;
// Tags are looked up among the children of one safe or doorway, so they have to differ within that
// parent and not across the scene.
constexpr int kFenceTag = 2;
constexpr int kConsoleTag = 3;
constexpr int kBulbTag = 4;

// These are places within the parent's own picture: a safe for the first, the agent for the second
// and a doorway for the third. They therefore follow the parent's position and scale.
constexpr Vec2 kInsideSafe{90, 60};
constexpr Vec2 kFace{90, 190};
constexpr Vec2 kThreshold{162, 3};

constexpr const char* kBody = "Caldrovi_bonus_caldrovi_tuloviche.png";
constexpr const char* kClosedSafe = "Caldrovi_bonus_seif_zakritii.png";
constexpr const char* kBomb = "Caldrovi_bonus_seif_bomda_gorit_1.png";
constexpr const char* kBombBurning = "Caldrovi_bonus_seif_bomda_gorit";
constexpr std::array kPrizes{"Caldrovi_bonus_zoloto.png", "Caldrovi_bonus_koniyak.png", "Caldrovi_bonus_papka.png"};

constexpr Cue soundChange{"caldrovi_bonus_change.wav"};
constexpr Cue soundOpen{"caldrovi_bonus_open_safe.wav"};
constexpr Cue soundBomb{"caldrovi_bonus_bomb.wav"};
constexpr Cue soundFire{"caldrovi_bonus_ognetushitel.wav"};
constexpr Cue soundPress{"caldrovi_super_bonus_parol.wav"};
constexpr Cue soundWin{"caldrovi_super_bonus_win.wav"};
constexpr Cue soundLose{"caldrovi_super_bonus_muller.wav"};

Action deformDoor() {
    return showFrame("Caldrovi_bonus_seif_priplusnutii.png");
}
Action normalDoor() {
    return showFrame(kClosedSafe);
}
/// The safe stands open.
Action cut() {
    return showFrame("Caldrovi_bonus_seif_with_dno.png");
}

Vec2 waitingPlace() {
    return onBackdrop(0.075f, 0.15f);
}

} // namespace

CaldroviBonus::CaldroviBonus() : PickBonus({.picks = kSafes, .lifeItem = true}) {
    addBackground("Caldrovi_bonus_fon.png", -10);
}

void CaldroviBonus::buildObjects() {
    addContent({.at = fromMiddle(0, 0.25f), .z = -5}, "Caldrovi_bonus_podstavka.png");
    for (int index = 0; index < kSafes; ++index) {
        const Vec2 place = fromMiddle(-0.25f + 0.22f * index, 0.58f);
        auto& safe = offer(addContent({.at = place, .anchor = {0.5f, 1}, .z = 1}, kClosedSafe));
        safe.add<Sprite>({.at = {65, 70}, .z = 8, .tag = kDialTag}, "Caldrovi_bonus_seif_krutilka.png");
    }
    addContent({.at = fromMiddle(0, 0.65f), .anchor = {0.5f, 0}, .z = 2}, "Caldrovi_bonus_Ahtung.png");
    for (const float across : {0.3f, 0.7f})
        addContent({.at = onBackdrop(across, 0.65f), .anchor = {0.5f, 0}, .z = 1}, "Caldrovi_bonus_svetilnik.png");
}

void CaldroviBonus::buildCharacter() {
    addAgent(waitingPlace(), 0);
    // As a child of the agent it goes with him to the safe. Whether it shows is settled here, from
    // `extraLife` at the time the stage is built.
    extinguisher_ = agent_->add<Sprite>({.at = {160, 0}, .anchor = {1, 0}, .z = 5, .visible = extraLife},
                                        "Caldrovi_bonus_ognetushitel.png");
}

void CaldroviBonus::addAgent(Vec2 place, int z) {
    agent_ = addContent({.at = place, .z = z}, kBody);
    // The negative depth puts the head and arms behind the body.
    head_ = agent_->add<Sprite>({.at = {112, 198}, .z = -4}, "Caldrovi_bonus_caldrovi_bashka_ruki_1.png");
    head_->run(forever(animate("Caldrovi_bonus_caldrovi_bashka_ruki")));
}

void CaldroviBonus::showPick(Outcome outcome) {
    agent_->stopActions();
    agent_->setFrame("Caldrovi_bonus_caldrovi_2_1.png");
    agent_->setPosition({chosen().position().x - 0.09f * winHeight(), 0.56f * winHeight()});
    // `caldroviStade` brings the head back after a win or a saved pick. A loss leaves it hidden.
    head_->setVisible(false);
    switch (outcome) {
    case Outcome::Won:
        animCaldroviGem();
        break;
    case Outcome::Saved:
        animCaldroviTwoChance();
        break;
    case Outcome::Lost:
        animCaldroviLose();
        break;
    }
}

Action CaldroviBonus::crackSafe() {
    // The door opens when the cracking animation is over, so waits that follow this action count
    // from then. The prize, the smile and the extinguisher have delays that count from the pick
    // itself; a change to the animation's length shifts the two against each other.
    return sequence(animate("Caldrovi_bonus_caldrovi_2"), call([this] { openDoor(); }));
}

void CaldroviBonus::animCaldroviGem() {
    // The draw gives 0 to 2, one for each picture. It decides the look alone and has no bearing on
    // the multiplier.
    auto& prize = chosen().add<Sprite>({.at = kInsideSafe, .visible = false}, kPrizes.at(randomBelow(kPrizes.size())));
    prize.run(sequence(delay(1.35f), show()));
    // The gleam is a child of the hidden prize and waits just as long, so both come into view
    // together.
    prize.add<Sprite>({.at = {-20, 0}, .anchor = {0, 0.245f}}, "Caldrovi_bonus_seif_blesk_1.png")
        .run(sequence(delay(1.35f), animate("Caldrovi_bonus_seif_blesk"), removeSelf()));

    auto& smile = agent_->add<Sprite>({.at = kFace, .visible = false}, "Caldrovi_bonus_caldrovi_ulibka.png");
    smile.run(sequence(delay(1.4f), show()));
    // The label comes 2 seconds after the cracking and the stage ends 1.5 seconds after that.
    // `caldroviStade` has to be the last step, because it stops the agent's actions, and this
    // sequence is one of them.
    agent_->run(sequence(crackSafe(), delay(2), call([this] { animCreateLabel(); }), delay(1.5f), endStade(),
                         call(smile, [&smile] { smile.remove(); }), call([this] { caldroviStade(); })));
    run(sequence(delay(0.3f), soundChange()));
}

void CaldroviBonus::animCaldroviTwoChance() {
    extinguisher_->run(sequence(delay(1.3f), hide()));
    soundChange.playNow();
    agent_->run(crackSafe());
    // This runs on the layer, not on the agent, so `caldroviStade` can stop his actions without
    // cutting it short. The extinguisher leaves his side at 1.3 seconds, just before he puts it to
    // use at 1.4; the stage ends at 2.6.
    run(sequence(delay(1.4f), call([this] { closeDoor_2_Chance(); }), delay(1.2f), endStade(),
                 call([this] { caldroviStade(); })));
}

void CaldroviBonus::animCaldroviLose() {
    soundChange.playNow();
    agent_->run(sequence(crackSafe(), delay(1.1f), call([this] { closeDoor(); }), delay(2.7f), endStade()));
}

void CaldroviBonus::openDoor() {
    Sprite& safe = chosen();
    // Two full turns in half a second, after which the dial removes itself. A safe must therefore
    // be opened no more than once, as the next lookup would not find its dial.
    safe.childWithTag(kDialTag)->run(sequence(rotateBy(0.5f, 720), removeSelf()));
    // The closed door looks dented for 0.2 seconds, springs back for 0.2 and stands open from 0.4.
    // The lid's own animation follows at 0.9.
    safe.run(sequence(deformDoor(), delay(0.2f), normalDoor(), delay(0.2f), cut()));
    safe.add<Sprite>({.at = kInsideSafe, .z = 8, .visible = false}, "Caldrovi_bonus_seif_krishka_1.png")
        .run(sequence(delay(0.9f), show(), soundOpen(), animate("Caldrovi_bonus_seif_krishka")));
}

void CaldroviBonus::closeDoor() {
    auto& face = agent_->add<Sprite>({.at = kFace}, "Caldrovi_bonus_caldrovi_pichal_1.png");
    face.run(sequence(delay(0.5f), animate("Caldrovi_bonus_caldrovi_pichal")));
    // "Gorit": he burns.
    const auto gorit = [this, &face] {
        // The sad face lies over the agent's picture, so it has to go when the sooty frame takes
        // over.
        face.remove();
        agent_->setFrame("Caldrovi_bonus_caldrovi_2_1_gryaznii.png");
    };
    // The smoke must not pass behind the neighbouring safes.
    chosen().setZ(3);
    // The fuse burns for three rounds before the face changes, the bang sounds and the smoke
    // plays. Depth 50 keeps all this in front of the lid, which is at 8.
    chosen()
        .add<Sprite>({.at = kInsideSafe, .z = 50}, kBomb)
        .run(sequence(repeat(3, animate(kBombBurning)), call(face, gorit), soundBomb(), animate("Caldrovi_bonus_dim"),
                      removeSelf()));
}

void CaldroviBonus::closeDoor_2_Chance() {
    // The bomb burns for one round here and is then covered in foam. It is not removed, so it
    // stays in the open safe.
    chosen()
        .add<Sprite>({.at = kInsideSafe}, kBomb)
        .run(sequence(soundFire(), animate(kBombBurning), animate("Caldrovi_bonus_seif_bomda_with_pena")));
    agent_->run(animate("Caldrovi_bonus_caldrovi3_ognetushitel"));
}

void CaldroviBonus::animCreateLabel() {
    auto& label = addMultiplierLabel({.at = chosen().position(), .z = 5, .color = color::kYellow, .opacity = 0});
    leapIntoView(label, -0.3f, 0.01f);
}

void CaldroviBonus::caldroviStade() {
    // Stops whatever animation is still running, which would otherwise replace the frame set next.
    agent_->stopActions();
    agent_->setFrame(kBody);
    agent_->setPosition(waitingPlace());
    head_->setVisible(true);
}

void CaldroviBonus::buildSuperGame() {
    addContent({.at = fromMiddle(0.03f, 0.75f), .z = 7}, "Caldrovi_superbonus_svetilnik.png");
    // In front of the doorways: he stands within the first one, which would hide all but his shoes.
    addAgent(fromMiddle(-0.2f, 0.2f), 5);
    for (int index = 0; index < 2; ++index) {
        const Vec2 place = fromMiddle(-0.03f + 0.5f * index, 0.452f);
        auto& doorway = offer(addContent({.at = place, .anchor = {1, 0.5f}}, "Caldrovi_superbonus_proem.png"));
        // Behind the doorway's picture lie the back wall at -3 and the fence at -1. `addVisitor`
        // uses the -2 between them, so a visitor stands behind the fence until it opens.
        doorway.add<Sprite>({.at = kThreshold, .z = -3}, "Caldrovi_superbonus_proem_zadnik.png");
        doorway.add<Sprite>({.at = kThreshold, .z = -1, .tag = kFenceTag}, "Caldrovi_superbonus_zagorodka.png");
        doorway.add<Sprite>({.at = {20, 100}, .tag = kConsoleTag}, "Caldrovi_superbonus_pult_1.png");
        doorway.add<Sprite>({.at = {235, 440}, .tag = kBulbTag}, "Caldrovi_superbonus_lampochka_1.png");
    }
}

void CaldroviBonus::showSuperPick(bool won) {
    const Sprite& doorway = chosen();
    // A doorway is anchored at its right edge, so its position is that edge, and the agent is
    // placed to the left of it.
    agent_->setPosition({doorway.position().x - 0.45f * winHeight(), 0.225f * winHeight()});
    pullFace("Caldrovi_bonus_caldrovi_bashka_ruki_11.png");
    doorway.childWithTag<Sprite>(kConsoleTag)->setFrame("Caldrovi_superbonus_pult_2.png");
    doorway.childWithTag<Sprite>(kBulbTag)->setFrame("Caldrovi_superbonus_lampochka_2.png");
    soundPress.playNow();
    // The console and the bulb change at once. The fence waits a second, and the visitor is added
    // when its animation has finished, so the result does not show early.
    doorway.childWithTag(kFenceTag)->run(sequence(delay(1), animate("Caldrovi_superbonus_zagorodka"), call([this, won] {
                                                      won ? animCaldroviSuperWin() : animCaldroviSuperLose();
                                                  })));
}

void CaldroviBonus::animCaldroviSuperWin() {
    Sprite& girl = addVisitor("Caldrovi_superbonus_partizanka.png");
    girl.run(sequence(delay(0.6f), showFrame("Caldrovi_superbonus_partizanka_anim.png"), soundWin()));
    girl.add<Sprite>({.at = girl.pointAt(0.5f, 0.85f), .visible = false}, "Caldrovi_superbonus_serdechko_1.png")
        .run(sequence(delay(0.6f), show(), forever(animate("Caldrovi_superbonus_serdechko"))));
    pullFace("Caldrovi_bonus_caldrovi_bashka_ruki_6.png");
    run(after(1, [this] { animWinSuperEnd(); }));
    // This timer is apart from the girl's and the heart's actions: the label comes at 1 second and
    // the stage ends at 4, while the heart goes on beating.
    run(sequence(delay(4), endStade()));
}

void CaldroviBonus::animWinSuperEnd() {
    // The label is a child of the doorway, so its place and scale are in terms of that picture and
    // not of the screen.
    addSuperLabel(chosen(), {.at = {kThreshold.x, 345}, .scale = 2.4f, .z = 9});
}

void CaldroviBonus::animCaldroviSuperLose() {
    addVisitor("Caldrovi_superbonus_nemec.png");
    // The arms are a second visitor at the same place, which lets them move while the body keeps
    // its frame. Both fade in together.
    addVisitor("Caldrovi_superbonus_nemec_ruki_1.png").run(animate("Caldrovi_superbonus_nemec_ruki"));
    pullFace("Caldrovi_bonus_caldrovi_bashka_ruki_9.png");
    run(sequence(delay(0.6f), soundLose(), delay(0.6f), endStade()));
}

Sprite& CaldroviBonus::addVisitor(std::string_view frame) {
    auto& visitor = chosen().add<Sprite>({.at = kThreshold, .anchor = {0.5f, 0}, .z = -2, .opacity = 0}, frame);
    visitor.run(fadeIn(0.15f));
    return visitor;
}

void CaldroviBonus::pullFace(std::string_view frame) {
    // The head's looping animation would soon replace a frame set by hand.
    head_->stopActions();
    head_->setFrame(frame);
}

} // namespace slots
