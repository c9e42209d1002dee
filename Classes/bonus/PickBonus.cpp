#include "bonus/PickBonus.h"

#include "cabinet/BetRules.h"

#include <algorithm>

namespace slots {
namespace {

constexpr int kDefaultLaterChance = 70;

} // namespace

PickBonus::PickBonus(Variant variant) : variant_(variant) {}

void PickBonus::startGame(int symbolCount) {
    readParameters(symbolCount);
    extraLife = variant_.lifeItem && totalBet() >= kBetForExtraLife;
    stage = 0;
    selected = -1;
    picked_ = {};
    objects_.clear();
    buildObjects();
    shuffleBonusValues(std::span(multipliers).first(variant_.picks));
    buildCharacter();
    restartVibor();
}

void PickBonus::readParameters(int symbolCount) {
    laterChance = kDefaultLaterChance;
    const std::vector<int> list = parameters(symbolCount, variant_.picks + (variant_.superGame ? 4 : 2));
    if (list.empty())
        return;
    std::copy_n(list.begin(), variant_.picks, multipliers.begin());
    auto next = list.begin() + variant_.picks;
    if (variant_.superGame)
        superMultiplier = *next++;
    firstChance = *next++;
    laterChance = *next++;
    if (variant_.superGame)
        superChance = *next;
}

std::optional<int> PickBonus::objectAt(Vec2 point) const {
    for (int index = 0; index < std::ssize(objects_); ++index) {
        if (!isPicked(index) && covers(index, point))
            return index;
    }
    return std::nullopt;
}

bool PickBonus::covers(int index, Vec2 point) const {
    return object<Node>(index).box().contains(point);
}

bool PickBonus::pickAt(Vec2 point) {
    const std::optional<int> index = objectAt(point);
    if (!index)
        return false;
    takePick();
    selected = *index;
    picked_.at(selected) = true;
    if (inSuperGame())
        viborSuperSymbol();
    else
        viborSymbol();
    return true;
}

void PickBonus::viborSymbol() {
    Outcome outcome = Outcome::Lost;
    if (winsPick(stage == 0 ? firstChance : laterChance)) {
        outcome = Outcome::Won;
        award(multipliers.at(selected));
    } else if (extraLife) {
        outcome = Outcome::Saved;
        extraLife = false;
    }
    goesOn_ = outcome != Outcome::Lost;
    showPick(outcome);
}

void PickBonus::viborSuperSymbol() {
    const bool won = winsPick(superChance);
    if (won)
        award(superMultiplier);
    goesOn_ = false;
    showSuperPick(won);
}

Action PickBonus::endStade() {
    return call([this] {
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
    return addContent<Label>(placement, std::to_string(multipliers.at(selected)), font::kText);
}

Label& PickBonus::addSuperLabel(Node& parent, Placement placement) const {
    placement.tag = kContentTag;
    placement.opacity = 0;
    auto& label = parent.add<Label>(placement, std::to_string(superMultiplier), font::kGold);
    label.run(fadeIn(0.5f));
    return label;
}

void PickBonus::popSuperLabel() {
    const auto above = [this](float up) { return chosen().position() + Vec2{0, up * winHeight()}; };
    addContent<Label>({.at = above(0.04f), .anchor = {0.5f, 0.5f}, .z = -3}, std::to_string(superMultiplier),
                      font::kText)
        .run(sequence(moveTo(0.3f, above(0.12f)), moveTo(0.1f, above(0.1f))));
}

} // namespace slots
