/*
 * Runs a dice game on a ring of ten barrels. The player picks one of two spinning dice, and its
 * number moves position_ on, barrel by barrel. A closed barrel there opens and yields a crystal
 * for the tallies, and the next throw follows; one already open ends the game and pays for the
 * crystals. Each stage schedules the next through a delayed action, so the stages share their
 * state in members such as stepsThrown_, stepsTaken_ and marked_.
 */
#include "bonus/GorvathBonus.h"

#include "foundation/AudioManager.h"
#include "foundation/KorobkaSettings.h"

#include <algorithm>

namespace slots {
namespace {

constexpr int kCoverTag = 2;
constexpr int kDieFaces = 6;
constexpr const char* kClosedBarrel = "gorvath_bonus_barell_1.png";
constexpr const char* kOpenBarrel = "gorvath_bonus_barell_3.png";
constexpr Color kDefeatTint{255, 70, 60};

struct Crystal {
    const char* icon;
    const char* frame;
    const char* animation;
};

// The index here is the colour, and the multipliers, weights and tallies use the same order.
constexpr std::array kCrystals{
    Crystal{"gorvath_bonus_menu_4.png", "gorvath_bonus_crystal_green_1.png", "gorvath_bonus_crystal_green"},
    Crystal{"gorvath_bonus_menu_6.png", "gorvath_bonus_crystal_blue_1.png", "gorvath_bonus_crystal_blue"},
    Crystal{"gorvath_bonus_menu_7.png", "gorvath_bonus_crystal_red_1.png", "gorvath_bonus_crystal_red"},
    Crystal{"gorvath_bonus_menu_5.png", "gorvath_bonus_crystal_white_1.png", "gorvath_bonus_crystal_white"},
};

/// Clockwise from the barrel in front of the cannon, in the terms of `fromMiddle`.
constexpr Vec2 kRing[] = {{-0.3f, 0.42f}, {-0.3f, 0.58f}, {-0.16f, 0.7f}, {0, 0.75f}, {0.16f, 0.7f},
                          {0.3f, 0.58f},  {0.3f, 0.42f},  {0.16f, 0.3f},  {0, 0.25f}, {-0.16f, 0.3f}};

bool canBeDrawn(std::span<const int> weights) {
    return std::ranges::all_of(weights, [](int weight) { return weight >= 1; });
}

/// Every colour draws a number below its weight. The highest wins, and of equals the first.
int drawColour(std::span<const int> weights) {
    // A weight of 1 can only draw 0, so that colour wins only if all the others draw 0 too and
    // none of them comes before it.
    std::vector<int> draws;
    for (const int weight : weights)
        draws.push_back(randomBelow(weight));
    return static_cast<int>(std::ranges::max_element(draws) - draws.begin());
}

int throwDie() {
    return randomBelow(kDieFaces) + 1;
}

std::string dieFrame(int face) {
    return "gorvath_bonus_cube_" + std::to_string(face) + ".png";
}

/// The animation takes the marker half-way round the rim; turning the barrel over completes the circle.
Action markerCircling() {
    return forever(animate("gorvath_bonus_barell_2"),
                   change([](Node& barrel) { barrel.setScale(barrel.scale() * -1); }));
}

} // namespace

GorvathBonus::GorvathBonus() {
    hideCabinet();
    add<Sprite>({.at = fromMiddle(0, 0.41f), .anchor = {0.5f, 0.45f}, .scale = uiScale(), .z = -20},
                "gorvath_bonus_fon.jpg");
    add<Sprite>({.at = fromMiddle(0, 0.5f), .scale = uiScale(), .z = -19}, "gorvath_bonus_luke.png");
}

void GorvathBonus::startGame(int symbolCount) {
    // The multipliers must be read first, since buildTally prints them.
    readParameters(symbolCount);
    for (int colour = 0; colour < kColours; ++colour)
        buildTally(colour);
    for (int index = 0; index < kBarrels; ++index)
        barrels_[index] = {addContent({.at = fromMiddle(kRing[index])}, kClosedBarrel)};
    dice_ = {addContent({.at = fromMiddle(-0.078f, 0.49f)}, dieFrame(1)),
             addContent({.at = fromMiddle(0.085f, 0.49f)}, dieFrame(1))};
    cannon_ = addContent({.at = fromMiddle(-0.42f, 0.2f)}, "gorvath_bonus_mortir_1.png");
    // A move steps on before it lands, so a first throw of 3 ends on barrel 3, and barrel 0 is
    // reached only after a full lap.
    position_ = 0;
    restartVibor();
}

void GorvathBonus::readParameters(int symbolCount) {
    const auto adopt = [this](const std::vector<int>& list) {
        readMultipliers(list, multipliers_);
        // The list holds the multipliers of all colours first, then their weights.
        std::copy_n(list.begin() + kColours, kColours, weights_.begin());
    };
    if (const std::vector<int> list = parameters(symbolCount, multipliers_.size() + weights_.size()); !list.empty())
        adopt(list);
    // This check also covers weights kept because the list was empty. Each must be at least 1 for
    // drawColour to have a number to draw.
    if (!canBeDrawn(weights_))
        adopt(firstRunParameters(std::min(symbolCount, kReelCount)));
}

void GorvathBonus::buildTally(int colour) {
    // Colour 0 has the lowest row, and each further one stands 0.16 higher.
    const auto row = static_cast<float>(colour);
    const Vec2 countPlace = fromMiddle(0.48f, 0.325f + 0.16f * row);
    const Vec2 pricePlace = fromMiddle(0.51f, 0.26f + 0.16f * row);
    addContent({.at = fromMiddle(0.52f, 0.3f + 0.16f * row), .z = -1}, "gorvath_bonus_menu_1.png");
    addContent({.at = countPlace, .z = 1}, "gorvath_bonus_menu_2.png");
    addContent({.at = pricePlace, .z = 1}, "gorvath_bonus_menu_3.png");
    addContent({.at = fromMiddle(0.54f, 0.31f + 0.17f * row), .scale = 1.2f * uiScale()}, kCrystals[colour].icon);
    addContent<Label>({.at = pricePlace, .anchor = {0.7f, 0.5f}, .scale = 0.7f * uiScale(), .z = 3},
                      "x" + std::to_string(multipliers_[colour]), font::kText)
        .setRotation(-5);
    auto& count = addNumber({.at = countPlace, .anchor = {0.5f, 0.55f}, .scale = 0.9f * uiScale(), .z = 3}, 0);
    // The whole tally is replaced, so the count starts again together with its new label.
    tallies_[colour] = {.label = count};
}

void GorvathBonus::restartVibor() {
    for (const auto& die : dice_) {
        // The cover was laid over the unchosen die after the last throw.
        die->removeChildByTagAll(kCoverTag);
        die->run(forever(animate("gorvaths_bonus_cube_move")));
        addBlinkingArrow(*die, {40, 150}, &die == &dice_.front());
    }
    SM::returnAudio()->playSound("gorvath_bonus_bone_spin.wav", true);
    BonusLayer::restartVibor();
}

std::optional<int> GorvathBonus::objectAt(Vec2 point) const {
    return firstIndex(std::ssize(dice_), [&](int die) { return dice_[die]->box().contains(point); });
}

void GorvathBonus::viborSymbol(int die) {
    for (const auto& each : dice_) {
        each->stopActions();
        removeBlinkingArrow(*each);
    }
    cannon_->run(animate("gorvaths_bonus_mortir"));
    playSound("gorvath_bonus_pushka_shot.wav");
    // No barrel is marked before the first throw or just after all have been closed again.
    if (marked_) {
        marked_->stopActions();
        marked_->setFrame(kOpenBarrel);
        // markerCircling may have been stopped with the barrel turned over, which this undoes.
        marked_->setScale(uiScale());
        marked_ = {};
    }
    // The die stops after 1 s and the marker sets off 0.5 s later. The order matters, because
    // moveBochka reads the step counts that stopKubik sets.
    run(sequence(after(1, [this, die] { stopKubik(die); }), after(0.5f, [this] { moveBochka(); })));
}

void GorvathBonus::stopKubik(int chosenDie) {
    SM::returnAudio()->stopEffect();
    // The number is drawn only now, after the choice.
    stepsThrown_ = throwDie();
    stepsTaken_ = 0;
    dice_[chosenDie]->setFrame(dieFrame(stepsThrown_));

    Sprite& other = *dice_[1 - chosenDie];
    // The other die gets a throw of its own, which is shown under a cover and moves nothing.
    other.setFrame(dieFrame(throwDie()));
    other.add<Sprite>({.at = other.pointAt(0.5f, 0.5f), .tag = kCoverTag}, "gorvath_bonus_cell.png");
}

void GorvathBonus::moveBochka() {
    // The ring wraps: a throw of 3 from barrel 8 passes 9 and 0 and ends on 1.
    position_ = (position_ + 1) % kBarrels;
    ++stepsTaken_;
    playSound("gorvath_bonus_" + std::to_string(stepsTaken_) + ".wav");

    const Barrel& barrel = barrels_[position_];
    // An open barrel flashes in its open picture, so passing over it does not seem to close it.
    const char* flash = barrel.opened ? "gorvath_bonus_barell_3" : "gorvath_bonus_barell_1";
    // Only the last step looks at what the barrel means; open barrels on the way are passed
    // without harm. Each step schedules the next when its flash is over.
    if (stepsTaken_ < stepsThrown_)
        barrel.sprite->run(sequence(animate(flash), after(0.1f, [this] { moveBochka(); })));
    else if (barrel.opened)
        loseOnOpenBarrel();
    else
        barrel.sprite->run(sequence(animate(flash), after(0.1f, [this] { moveEndBochka(); })));
}

void GorvathBonus::moveEndBochka() {
    // From now on, landing here again loses.
    barrels_[position_].opened = true;
    Sprite& barrel = *barrels_[position_].sprite;
    barrel.setFrame(kOpenBarrel);
    playSound("gorvath_bonus_bochka_open.wav");

    const int colour = drawColour(weights_);
    barrel.add<Sprite>({.at = barrel.pointAt(0.45f, 0.55f)}, kCrystals[colour].frame)
        .run(sequence(delay(0.6f), animate(kCrystals[colour].animation),
                      call([this, colour] { setDisplayCrystal(colour); }), showFrame("gorvath_bonus_crystal_4.png"),
                      delay(0.2f), removeSelf()));
    barrel.add<Sprite>({.at = barrel.pointAt(0.5f, 0.5f), .z = 2}, "gorvath_bonus_barell_explosion_1.png")
        .run(sequence(animate("gorvath_bonus_barell_explosion"), removeSelf()));
}

void GorvathBonus::setDisplayCrystal(int colour) {
    Tally& tally = tallies_[colour];
    tally.label->setText(std::to_string(++tally.count));
    playSound("gorvath_bonus_bochka_crystal.wav");
    run(after(1.2f, [this] { startNextGame(); }));
}

void GorvathBonus::startNextGame() {
    // Once all ten are open, every throw would lose, so they are closed again. The tallies and
    // position_ carry on, and no barrel is marked.
    if (std::ranges::all_of(barrels_, &Barrel::opened)) {
        for (Barrel& barrel : barrels_) {
            barrel.opened = false;
            barrel.sprite->setFrame(kClosedBarrel);
        }
    } else {
        // The circling marker shows from which barrel the next throw counts.
        marked_ = barrels_[position_].sprite;
        marked_->run(markerCircling());
    }
    restartVibor();
}

void GorvathBonus::loseOnOpenBarrel() {
    Sprite& barrel = *barrels_[position_].sprite;
    barrel.setColor(kDefeatTint);
    barrel.run(markerCircling());
    playSound("gorvath_bonus_fail.wav");
    // The losing barrel is shown for 2 s before the payment. Three crystals at x2 and one at x5
    // award 6 and 5, and a colour without crystals adds 0. The multiplier becomes Coins first, so
    // the product is not worked out in int.
    run(after(2, [this] {
        for (int colour = 0; colour < kColours; ++colour)
            award(Coins(multipliers_[colour]) * tallies_[colour].count);
        saveWin();
    }));
}

} // namespace slots
