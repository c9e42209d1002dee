/*
 * Drives the pick games from start to payout. A point resolved by objectAt reaches viborSymbol,
 * which draws the result, pays it and records in goesOn_ whether play continues; the derived class
 * then shows it and runs endStade, the one place that advances stage and chooses between another
 * pick, the super game and saving. When the super game begins, the objects and picked marks are
 * emptied, while stage stays equal to the number of picks.
 */
#include "bonus/PickBonus.h"

#include "cabinet/BetRules.h"

namespace slots {

PickBonus::PickBonus(Variant variant) : variant_(variant) {}

void PickBonus::startGame(int symbolCount) {
    readOdds(odds_, symbolCount,
             {.picks = variant_.picks, .superMultiplier = variant_.superGame, .superChance = variant_.superGame});
    extraLife = variant_.lifeItem && totalBet() >= kBetForExtraLife;
    stage = 0;
    selected = -1;
    picked_ = {};
    objects_.clear();
    buildObjects();
    shuffleBonusValues(std::span(odds_.multipliers).first(variant_.picks));
    buildCharacter();
    restartVibor();
}

std::optional<int> PickBonus::objectAt(Vec2 point) const {
    return firstIndex(std::ssize(objects_), [&](int index) { return !isPicked(index) && covers(index, point); });
}

bool PickBonus::covers(int index, Vec2 point) const {
    return object<Node>(index).box().contains(point);
}

void PickBonus::viborSymbol(int index) {
    selected = index;
    picked_.at(selected) = true;
    if (inSuperGame()) {
        viborSuperSymbol();
        return;
    }
    Outcome outcome = Outcome::Lost;
    if (winsPick(odds_.chanceAfter(stage))) {
        outcome = Outcome::Won;
        award(odds_.multipliers.at(selected));
    } else if (extraLife) {
        // The life is spent on a lost draw; it pays nothing but keeps goesOn_ true, so the stage
        // still counts.
        outcome = Outcome::Saved;
        extraLife = false;
    }
    goesOn_ = outcome != Outcome::Lost;
    showPick(outcome);
}

void PickBonus::viborSuperSymbol() {
    const bool won = winsPick(odds_.superChance);
    if (won)
        award(odds_.superMultiplier);
    goesOn_ = false;
    showSuperPick(won);
}

Action PickBonus::endStade() {
    return call([this] {
        // The count changes when the action is reached, not when it is built, so during the show
        // stage still names the current pick. Winning the fifth of five turns 4 into 5 and starts
        // the super game; its pick turns 5 into 6, and with goesOn_ false the total is saved.
        ++stage;
        if (goesOn_ && stage < variant_.picks)
            restartVibor();
        else if (goesOn_ && variant_.superGame)
            startSuperGame();
        else
            saveWin();
    });
}

void PickBonus::startSuperGame() {
    stopActions();
    removeChildByTagAll(kContentTag);
    picked_ = {};
    objects_.clear();
    buildSuperGame();
    restartVibor();
}

Label& PickBonus::addMultiplierLabel(const Placement& placement) {
    return addNumber(placement, odds_.multipliers.at(selected));
}

void PickBonus::addSuperLabel(Node& parent, const Placement& placement) const {
    addGoldNumber(parent, placement, odds_.superMultiplier);
}

void PickBonus::popSuperLabel() {
    addNumber({.at = beside(chosen(), 0, 0.04f), .z = -3}, odds_.superMultiplier)
        .run(sequence(moveTo(0.3f, beside(chosen(), 0, 0.12f)), moveTo(0.1f, beside(chosen(), 0, 0.1f))));
}

Sprite& PickBonus::addSuperScene(std::string_view frame) {
    return addContent({.at = fromMiddle(0, 0.408f), .anchor = {0.5f, 0.45f}, .z = -19}, frame);
}

} // namespace slots
