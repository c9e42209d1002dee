/*
 * Fills in the scenes that RopeBonus asks for: the monkey, what falls after a rope is picked, and
 * the super game with its two doors. The outcome arrives already decided, and the code here only
 * stages it. A pick starts several timed sequences at once on the monkey, the hat, the falling
 * object and the game itself, so their delays must agree. Won and lost scenes finish through
 * endWonStade() or endStade(), while a saved one hands over to animMonkeyTwoChance().
 */
#include "bonus/Zandrel2Bonus.h"

namespace slots {
namespace {

constexpr Color kLabelGreen{0, 255, 0};

constexpr Cue soundVer{"Zandrel_2_verevka_change.wav"};
constexpr Cue soundHappy{"Zandrel_2_bonus_win_banan.wav"};
constexpr Cue soundPain{"Zandrel_2_bonus_nakovalnia.wav"};

// Each round holds two turns, so the monkey starts the next round facing the way it began. The
// lambda builds a fresh animation for each of its two uses.
Action lookingAbout() {
    const auto peer = [] { return animate("Zandrel_2_Superbonus_monkey_povorot"); };
    return forever(delay(0.3f), turnAround(), peer(), turnAround(), delay(0.3f), peer());
}

} // namespace

Zandrel2Bonus::Zandrel2Bonus()
    : RopeBonus({.background = "Zandrel_2_Bonus_Fon_1.png",
                 .ropeSegment = "Zandrel_2_Bonus_verevka_2.png",
                 .segmentHeight = 59,
                 .ropeEnd = "Zandrel_2_Bonus_verevka_1.png",
                 .restingMonkey = "Zandrel_2_Bonus_monkey_0.png",
                 .restingHat = "Zandrel_2_Bonus_monkey_grib_0.png"}) {}

void Zandrel2Bonus::buildCharacter() {
    addMonkey(0.2f * winHeight(), "Zandrel_2_Bonus_monkey_banan_grib_1.png");
    monkey_->run(animate("Zandrel_2_Bonus_monkey"));
    hat_->run(animate("Zandrel_2_Bonus_monkey_grib"));
}

// All delays below count from this call. The monkey is moved to the rope before anything is
// dropped, because dropAnvil() reads its position to plan the rebound.
void Zandrel2Bonus::showPick(Outcome outcome) {
    pullRope(0.7f, kRopeSegments);
    monkey_->setPosition({(outcome == Outcome::Won ? 0.98f : 0.99f) * ropeX(), monkeyY()});
    monkey_->run(animate("Zandrel_2_Bonus_monkey_verevka"));
    hat_->run(animate("Zandrel_2_Bonus_monkey_verevka_grib"));
    run(sequence(delay(1), soundVer()));

    switch (outcome) {
    case Outcome::Won:
        dropBanana();
        hat_->run(sequence(delay(1.55f), animate("Zandrel_2_Bonus_monkey_banan_grib")));
        // The eating scene starts at 1.6 s, while the banana, shown at 1.5 s, is still on its way
        // down.
        run(after(1.6f, [this] { animMonkeyGem(); }));
        break;
    case Outcome::Saved:
        dropAnvil();
        breakCap();
        // The anvil shows at 1.5 s and falls for 0.6 s, so 2.1 s is the moment it strikes. The
        // lost scene below follows 0.1 s after the blow.
        run(after(2.1f, [this] { animMonkeyTwoChance(); }));
        break;
    case Outcome::Lost:
        dropAnvil();
        run(after(2.2f, [this] { animMonkeyLose(); }));
        break;
    }
}

void Zandrel2Bonus::dropBanana() {
    const Placement aloft{.at = {ropeX(), 1.5f * winHeight()}, .z = kFallingZ, .visible = false};
    // The banana arrives at 1.5 + 0.5 = 2.0 s, and the happy sound waits for that.
    addContent(aloft, "Zandrel_2_Bonus_banan.png")
        .run(sequence(delay(1.5f), show(), moveTo(0.5f, {ropeX(), 0.3f * winHeight()}), soundHappy(), removeSelf()));
    // The lines start 0.15 s after the banana and end at 2.05 s, just behind it.
    addContent(aloft, "Zandrel_2_Bonus_lines.png")
        .run(sequence(delay(1.65f), show(), moveTo(0.4f, {ropeX(), 0.48f * winHeight()}), removeSelf()));
}

void Zandrel2Bonus::dropAnvil() {
    auto& anvil = addWeight("Zandrel_2_Bonus_nakovalnya.png");
    // After the blow the anvil bounces off along a curve. The three points of the curve are worked
    // out now, from where the monkey stands at this moment.
    anvil.run(sequence(
        delay(1.5f), show(), moveTo(0.6f, {ropeX(), 1.8f * monkeyY()}), soundPain(),
        bezierTo(0.8f, beside(*monkey_, 0.05f, 0.2f), beside(*monkey_, -0.1f, 0.5f), beside(*monkey_, -0.25f, 0))));
    // This runs beside the sequence above. The rebound would last from 2.1 s to 2.9 s, but the
    // anvil starts to fade at 2.5 s and is removed at 2.6 s, before the curve ends.
    anvil.run(sequence(delay(2.5f), fadeOut(0.1f), removeSelf()));
}

void Zandrel2Bonus::breakCap() {
    addAtHead("Zandrel_2_Bonus_monkey_nakovalnya_grib_2.png", {0.5f, 1}, kDebrisZ)
        .run(sequence(delay(2.1f), show(), animate("Zandrel_2_Bonus_monkey_nakovalnya_grib"), removeSelf()));
    // The whole cap vanishes at 2.1 s, just as breaking pieces appear in its place. Change both
    // delays together with the anvil's fall.
    hat_->run(sequence(delay(2.1f), hide()));
}

// The picture stays invisible until the caller's own sequence runs show().
Sprite& Zandrel2Bonus::addAtHead(std::string_view frame, Vec2 anchor, int z) {
    return addContent({.at = {ropeX(), 1.4f * monkeyY()},
                       .anchor = anchor,
                       .scale = kBlowScale * uiScale(),
                       .z = z,
                       .visible = false},
                      frame);
}

void Zandrel2Bonus::animMonkeyGem() {
    const auto showMultiplier = [this] { animCreateLabel(monkeyY(), 1 / 3.0f, kLabelGreen); };
    // The multiplier appears only when the eating animation is over, and the stage ends after
    // that.
    monkey_->run(sequence(animate("Zandrel_2_Bonus_monkey_banan"), call(showMultiplier), endWonStade()));
}

void Zandrel2Bonus::animMonkeyLose() {
    // A lost pick reaches this scene at 2.2 s, so the stars come out 3.0 s after the pick.
    addAtHead("Zandrel_2_Bonus_monkey_nakovalnya_zvezdi_1.png", kHangingAnchor, kFallingZ)
        .run(sequence(delay(0.8f), show(), animate("Zandrel_2_Bonus_monkey_nakovalnya_zvezdi"), removeSelf()));
    monkey_->run(sequence(animate("Zandrel_2_Bonus_monkey_nakovalnya"), delay(1.5f), endStade()));
}

void Zandrel2Bonus::buildSuperGame() {
    addSuperScene("Zandrel_2_Superbonus_Fon.png");
    monkey_ = addContent({.at = fromMiddle(-0.004f, 0.45f), .anchor = {0.298f, 0.5f}, .z = kMonkeyZ},
                         "Zandrel_2_Superbonus_monkey_povorot_1.png");
    monkey_->run(lookingAbout());
    addDoor(0);
    addDoor(1);
}

void Zandrel2Bonus::addDoor(int index) {
    // Door 0 stands at -0.33 and door 1 at -0.33 + 0.655 = 0.325, nearly mirrored about the
    // middle.
    auto& door = offer(addContent({.at = fromMiddle(-0.33f + 0.655f * index, 0.33f), .z = kObjectZ},
                                  "Zandrel_2_Superbonus_dver_0.png"));
    const Vec2 middle = door.pointAt(0.5f, 0.5f);
    // This picture stays put while the next one fades in and out above it. One blink takes 0.3 +
    // 0.6 + 0.3 + 0.6 = 1.8 s, so a delay of 0.9 s puts the second door half a blink behind.
    door.add<Sprite>({.at = middle, .z = 1}, "Zandrel_2_Superbonus_vopros_1.png");
    // The second door is half a blink behind the first.
    door.add<Sprite>({.at = middle, .z = 2, .opacity = 0}, "Zandrel_2_Superbonus_vopros_2.png")
        .run(sequence(delay(0.9f * index), forever(fadeIn(0.3f), delay(0.6f), fadeOut(0.3f), delay(0.6f))));
}

void Zandrel2Bonus::showSuperPick(bool won) {
    faceChoice();
    monkey_->run(animate("Zandrel_2_Superbonus_monkey_knock"));
    // The result is held back until the door has finished opening, so neither the sound nor the
    // picture gives it away early.
    chosen().run(sequence(delay(0.5f), animate("Zandrel_2_Superbonus_dver"),
                          call([this, won] { won ? animChestWin() : animChestLose(); })));
}

void Zandrel2Bonus::animChestWin() {
    playSound("Zandrel_2_super_bonus_win.wav");
    chosen().run(sequence(animate("Zandrel_2_Superbonus_dver_gold"), call([this] { animMonkeySuperWin(); })));
}

void Zandrel2Bonus::animChestLose() {
    playSound("Zandrel_2_super_bonus_fail.wav");
    const Vec2 lair = beside(chosen(), 0.02f, 0.01f);
    addContent({.at = lair, .z = kFallingZ, .visible = false}, "Zandrel_2_Superbonus_pauk_1.png")
        .run(sequence(delay(0.6f), show(), animate("Zandrel_2_Superbonus_pauk")));
    chosen().run(sequence(animate("Zandrel_2_Superbonus_dver_pautina"), call([this] { animMonkeySuperLose(); })));
}

void Zandrel2Bonus::animMonkeySuperWin() {
    monkey_->setFrame("Zandrel_2_Superbonus_monkey_eyes.png");
    // Two timers run side by side: the label comes at 1 s and the stage ends at 4 s, which leaves
    // the label on view for 3 s.
    run(after(1, [this] { animWinSuperEnd(); }));
    run(sequence(delay(4), endStade()));
}

void Zandrel2Bonus::animMonkeySuperLose() {
    monkey_->setFrame("Zandrel_2_Superbonus_monkey_defeat.png");
    run(sequence(delay(3), endStade()));
}

void Zandrel2Bonus::animWinSuperEnd() {
    addSuperLabel(*this, {.at = fromMiddle(0, 0.2f), .scale = 2.5f * uiScale(), .z = kLabelZ});
}

} // namespace slots
