/*
 * Stages a pick among five barrels, with a board of figures beside them. The constructor sets the
 * lasting scenery, while buildObjects and buildCharacter add the barrels, the hovering figure and
 * the board as content. When a pick is settled, showPick opens the chosen barrel over a picture
 * that fades in, and ends the stage after two seconds.
 */
#include "bonus/Tavvish.h"

#include "cabinet/GoldManager.h"
#include "foundation/AudioManager.h"

namespace slots {
namespace {

constexpr std::array kPrizes{"Tavvish_bonus_yashik.png", "Tavvish_butilka.png", "Tavvish_kastrulya.png"};

constexpr Cue soundWin{"Tavvish_Bonus_bo4ka_open.mp3"};
constexpr Cue soundLose{"Tavvish_Bonus_bo4ka_fail.mp3"};

// The curve starts and ends at `home`, so repeating it causes no drift. Both control points lie
// 0.1 window heights up, which lifts the path by 0.075 at its middle.
Action hovering(Vec2 home) {
    const auto control = [home](float across) { return home + Vec2{across, 0.1f} * winHeight(); };
    return forever(bezierTo(3, control(-0.2f), control(0.2f), home));
}

} // namespace

Tavvish::Tavvish() : PickBonus({.superGame = false}) {
    addBackground("Tavvish_bonus_fon.png", -20).setScale(1.009f * uiScale());
    const auto decorate = [this](Vec2 place, const std::string& animation) {
        add<Sprite>({.at = place, .anchor = {0.5f, 0}, .scale = 1.3f * uiScale(), .z = -10}, animation + "_1.png")
            .run(forever(animate(animation)));
    };
    decorate(fromMiddle(0.41f, 0.03f), "Tavvish_anim_alik");
    decorate(fromMiddle(-0.5f, 0.15f), "Tavvish_anim_svecha");
}

void Tavvish::buildObjects() {
    for (int index = 0; index < 5; ++index) {
        const Vec2 place = fromMiddle(-0.35f + 0.15f * static_cast<float>(index), 0.35f);
        offer(addContent({.at = place, .anchor = {0.5f, 0}, .z = 1}, "Tavvish_bochka.png"));
    }
}

void Tavvish::buildCharacter() {
    const Vec2 home = fromMiddle(0.2f, 0.6f);
    addContent({.at = home, .z = 5}, "Tavvish_bonus_Demon_chert.png").run(hovering(home));
    addFigure("TOTAL BET", totalBet(), 0.761f);
    addFigure("CREDITS", SM::returnGoldM()->get_gold(), 0.69f);
    // Only this value is kept in a handle, because showPick rewrites it; the bet and the credits
    // stay as they were when the board was built.
    bonusWon_ = addFigure("BONUS WON", bonusTotal, 0.623f);
    SM::returnAudio()->playMusic("Tavvish_Bonus_melody.mp3");
}

Label& Tavvish::addFigure(const char* caption, Coins value, float height) {
    const float scale = 0.5f * uiScale();
    addContent<Label>({.at = fromMiddle(-0.47f, height), .scale = scale, .z = 5, .color = color::kRed}, caption,
                      font::kText);
    return addContent<Label>({.at = fromMiddle(-0.28f, height), .scale = scale, .z = 5}, value.text(), font::kText);
}

void Tavvish::showPick(Outcome outcome) {
    if (outcome == Outcome::Won) {
        // The new win must already be in bonusTotal when this runs.
        bonusWon_->setText(bonusTotal.text());
        // The picture is drawn at random and has no bearing on the multiplier.
        reveal(kPrizes[randomBelow(kPrizes.size())]);
        chosen().run(sequence(animate("Tavvish_bonus_anim_bochka"), call([this] { animCreateLabel(); }), hide()));
        soundWin.playNow();
    } else {
        reveal("Tavvish_Lose.png");
        chosen().run(sequence(animate("Tavvish_bonus_anim_bochka"), hide()));
        soundLose.playNow();
    }
    run(sequence(delay(2), endStade()));
}

// Uses the barrel's own position and bottom anchor, so the picture stands on the same spot and is
// left in view when the barrel hides.
void Tavvish::reveal(const char* frame) {
    addContent({.at = chosen().position(), .anchor = {0.5f, 0}, .z = 1, .opacity = 0}, frame)
        .run(sequence(delay(0.45f), fadeIn(0.45f)));
}

void Tavvish::animCreateLabel() {
    const Vec2 place = beside(chosen(), 0, 0.015f);
    addMultiplierLabel(
        {.at = place, .anchor = {0, 0.5f}, .scale = 0.9f * uiScale(), .z = 5, .color = color::kYellow, .opacity = 0})
        .run(fadeIn(0.35f));
}

} // namespace slots
