/*
 * Runs a pick game over a row of chests, one for each trigger once their number is clamped.
 * Starting reads and shuffles the prizes, conjures the chests one after another and, after a
 * pause, opens the picking. A pick is drawn at once and its animation then carries the game on: a
 * win shows its number and leads to the next pick, a loss saves the total. The index of a chest is
 * also that of its multiplier, which ties the hit test, the prize and the label together.
 */
#include "bonus/GorvathBonus2.h"

#include "cabinet/CabinetFigures.h"
#include "cabinet/KorobkaLoad.h"
#include "cabinet/LabelWinManager.h"
#include "foundation/KorobkaSettings.h"

#include <algorithm>

namespace slots {
namespace {

/// The machine's list begins with the barrel game's values.
constexpr int kFirstParameter = 8;

struct Row {
    float first;
    float step;
};

/// For three, four and five chests, in window heights from the middle.
constexpr Row kRows[] = {{-0.36f, 0.17f}, {-0.38f, 0.16f}, {-0.51f, 0.16f}};

constexpr Cue soundWin{"gorvath_bonus_bochka_open.wav"};
constexpr Cue soundLose{"Gorvath_bonus_2_fail.wav"};

} // namespace

void GorvathBonus2::startGame(int symbolCount) {
    SM::returnLabelMan()->bonusSpecial();
    const int count = std::clamp(symbolCount, kFewestTriggers, kReelCount);
    // The number of chests sets where the chances lie: with three, the multipliers are at 8 to 10,
    // the first chance at 11 and the later one at 12.
    readOdds(odds_, count, {.start = kFirstParameter, .picks = count});
    shuffleBonusValues(std::span(odds_.multipliers).first(count));
    picksMade_ = 0;

    const Row row = kRows[count - kFewestTriggers];
    chests_.clear();
    for (int index = 0; index < count; ++index) {
        const auto order = static_cast<float>(index);
        chests_.push_back({conjureChest(fromMiddle(row.first + row.step * order, 0.27f), 0.3f + 0.3f * order)});
    }
    // The last of three chests appears after 0.3 + 0.3 * 2 = 0.9 seconds and picking opens at 1.5,
    // when the row is complete.
    run(after(0.5f * static_cast<float>(count), [this] { restartVibor(); }));
    SM::returnKorobka()->figures()->animationBoxBONUSGAMEstart();
}

Sprite& GorvathBonus2::conjureChest(Vec2 place, float wait) {
    auto& chest = addContent({.at = place, .z = -7, .visible = false}, "gorvath_bonus2_chest_4.png");
    chest.run(sequence(delay(wait), show()));
    chest.add<Sprite>({.at = chest.pointAt(0.6f, 0.5f)}, "gorvath_bonus2_chest_1.png")
        .run(sequence(delay(wait), animate("gorvath_bonus2_chest_dim"), removeSelf()));
    return chest;
}

void GorvathBonus2::restartVibor() {
    for (const Chest& chest : chests_) {
        if (!chest.opened)
            addBlinkingArrow(*chest.sprite, {75, 125});
    }
    BonusLayer::restartVibor();
}

std::optional<int> GorvathBonus2::objectAt(Vec2 point) const {
    return firstIndex(std::ssize(chests_), [&](int index) {
        return !chests_[index].opened && chests_[index].sprite->box().contains(point);
    });
}

void GorvathBonus2::viborSymbol(int index) {
    SM::returnKorobka()->figures()->animationBoxBONUSGAMEselected();
    for (const Chest& each : chests_)
        removeBlinkingArrow(*each.sprite);
    Chest& chest = chests_.at(index);
    chest.opened = true;
    playSound("Gorvath_bonus_2_sunduk_open.wav");

    // The chance depends on the wins so far, and endStade counts this one later, so the first pick
    // still sees 0.
    if (!winsDraw(odds_.chanceAfter(picksMade_))) {
        chest.sprite->run(sequence(animate("gorvath_bonus2_chest_lose"), soundLose(), after(2, [this] { saveWin(); })));
        return;
    }
    award(odds_.multipliers.at(index));
    chest.sprite->run(sequence(animate("gorvath_bonus2_chest_win"), soundWin(),
                               call([this, index] { animCreateLabel(index); }), call([this] { endStade(); })));
}

void GorvathBonus2::animCreateLabel(int index) {
    const Vec2 place = chests_.at(index).sprite->position();
    addNumber({.at = place, .anchor = {-0.5f, -0.1f}, .z = -3}, odds_.multipliers.at(index));
}

void GorvathBonus2::endStade() {
    if (++picksMade_ == std::ssize(chests_))
        run(after(1, [this] { saveWin(); }));
    else
        restartVibor();
}

} // namespace slots
