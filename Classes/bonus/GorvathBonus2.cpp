#include "bonus/GorvathBonus2.h"

#include "bonus/BlinkingArrow.h"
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

Action soundWin() {
    return sound("gorvath_bonus_bochka_open.wav");
}
Action soundLose() {
    return sound("Gorvath_bonus_2_fail.wav");
}

} // namespace

void GorvathBonus2::startGame(int symbolCount) {
    SM::returnLabelMan()->bonusSpecial();
    const int count = std::clamp(symbolCount, kFewestTriggers, kReelCount);
    std::vector<int> list = parameters(count, kFirstParameter + count + 2);
    const std::span multipliers = std::span(list).subspan(kFirstParameter, count);
    shuffleBonusValues(multipliers);
    firstChance_ = list[kFirstParameter + count];
    laterChance_ = list[kFirstParameter + count + 1];
    picksMade_ = 0;

    const Row row = kRows[count - kFewestTriggers];
    chests_.clear();
    for (int index = 0; index < count; ++index) {
        const auto order = static_cast<float>(index);
        chests_.push_back(
            {conjureChest(fromMiddle(row.first + row.step * order, 0.27f), 0.3f + 0.3f * order), multipliers[index]});
    }
    run(after(0.5f * static_cast<float>(count), [this] { pointAtChests(); }));
    SM::returnKorobka()->figures()->animationBoxBONUSGAMEstart();
}

Sprite& GorvathBonus2::conjureChest(Vec2 place, float wait) {
    auto& chest = addContent({.at = place, .z = -7, .visible = false}, "gorvath_bonus2_chest_4.png");
    chest.run(sequence(delay(wait), show()));
    chest.add<Sprite>({.at = chest.pointAt(0.6f, 0.5f)}, "gorvath_bonus2_chest_1.png")
        .run(sequence(delay(wait), animate("gorvath_bonus2_chest_dim"), removeSelf()));
    return chest;
}

void GorvathBonus2::pointAtChests() {
    for (const Chest& chest : chests_) {
        if (!chest.opened)
            addBlinkingArrow(*chest.sprite, {75, 125});
    }
    restartVibor();
}

bool GorvathBonus2::pickAt(Vec2 point) {
    for (Chest& chest : chests_) {
        if (!chest.opened && chest.sprite->box().contains(point)) {
            takePick();
            viborSymbol(chest);
            return true;
        }
    }
    return false;
}

void GorvathBonus2::viborSymbol(Chest& chest) {
    SM::returnKorobka()->figures()->animationBoxBONUSGAMEselected();
    for (const Chest& each : chests_)
        removeBlinkingArrow(*each.sprite);
    chest.opened = true;
    playSound("Gorvath_bonus_2_sunduk_open.wav");

    if (!winsDraw(picksMade_ == 0 ? firstChance_ : laterChance_)) {
        chest.sprite->run(sequence(animate("gorvath_bonus2_chest_lose"), soundLose(), after(2, [this] { saveWin(); })));
        return;
    }
    award(chest.multiplier);
    chest.sprite->run(sequence(animate("gorvath_bonus2_chest_win"), soundWin(), call([this, chest] {
                                   animCreateLabel(chest.sprite->position(), chest.multiplier);
                                   endStade();
                               })));
}

void GorvathBonus2::animCreateLabel(Vec2 place, int multiplier) {
    addContent<Label>({.at = place, .anchor = {-0.5f, -0.1f}, .z = -3}, std::to_string(multiplier), font::kText);
}

void GorvathBonus2::endStade() {
    if (++picksMade_ == std::ssize(chests_))
        run(after(1, [this] { saveWin(); }));
    else
        pointAtChests();
}

} // namespace slots
