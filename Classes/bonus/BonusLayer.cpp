/*
 * Runs the part of a bonus game that the games share: opening, gating touches, adding up the win,
 * handing it over and closing. A touch counts while a pick is awaited, and taking it switches
 * picks off until the game asks again. The reply to the save, not the save itself, starts the
 * closing delay.
 */
#include "bonus/BonusLayer.h"

#include "cabinet/GoldManager.h"
#include "cabinet/KorobkaLoad.h"
#include "foundation/AudioManager.h"
#include "foundation/Depth.h"
#include "foundation/ParseManagerPlus.h"

#include <algorithm>
#include <utility>

namespace slots {
namespace {

bool hasList(int symbolCount) {
    return symbolCount >= kFewestTriggers && symbolCount <= kReelCount;
}

} // namespace

BonusLayer::BonusLayer() {
    listenForTouches(touch_priority::kBonusGame);
}

void BonusLayer::openBonusGame(int symbolCount) {
    removeChildByTagAll(kContentTag);
    setVisible(true);
    bonusTotal = 0;
    pickEnabled = false;
    saved_ = false;
    startGame(symbolCount);
}

bool BonusLayer::touchBegan(Vec2 point) {
    const std::optional<int> index = pickEnabled ? objectAt(point) : std::nullopt;
    if (!index)
        return false;
    // Goes off before the pick is shown, so a second touch finds nothing to pick. The order also
    // lets `viborSymbol` switch picks on again without that being undone here.
    pickEnabled = false;
    viborSymbol(*index);
    return true;
}

void BonusLayer::saveWin() {
    pickEnabled = false;
    // `exchange` sets the flag and returns its old value, so a second call in the same game saves
    // nothing. `openBonusGame` clears the flag.
    if (!std::exchange(saved_, true))
        SM::returnKorobka()->parseSaveMoneyBonusGame(bonusTotal);
}

void BonusLayer::otvetParseBonus() {
    run(after(closingSeconds(), [this] { endGame(); }));
}

void BonusLayer::endGame() {
    stopActions();
    removeChildByTagAll(kContentTag);
    cleanUp();
    SM::returnKorobka()->initOknoWinBonusGame(bonusTotal);
}

void BonusLayer::cleanUp() {
    SM::returnAudio()->stopMusic();
}

std::vector<int> BonusLayer::parameters(int symbolCount, std::size_t needed) {
    if (!hasList(symbolCount))
        return {};
    const std::vector<int>& list = SM::returnPrPlus()->definition().bonusList(symbolCount);
    return list.size() >= needed ? list : firstRunParameters(symbolCount);
}

void BonusLayer::readOdds(PickOdds& odds, int symbolCount, const PickOdds::Layout& layout) {
    odds.read(parameters(symbolCount, layout.listLength()), layout);
}

std::vector<int> BonusLayer::firstRunParameters(int symbolCount) {
    const int machine = SM::returnKorobka()->machine();
    logLine("k%d_BonusGame%dSymbol does not suit its game: the first-run list serves instead", machine, symbolCount);
    return firstRunMachine(machine).bonusList(symbolCount);
}

Coins BonusLayer::totalBet() {
    return SM::returnGoldM()->get_stavka();
}

bool BonusLayer::winsDraw(int chance) {
    // The draw is 0 to 99 and the comparison inclusive: a chance of 29 wins on 0 to 29, a chance
    // of 0 still wins on 0, and a negative one loses.
    return chance >= rng().lrand48() % 100;
}

Coins BonusLayer::prizeFor(Coins multiplier) {
    // A server's negative multiplier must not turn a prize into a charge.
    return std::max<Coins>(multiplier, 0) * totalBet();
}

void BonusLayer::award(Coins multiplier) {
    bonusTotal += prizeFor(multiplier);
}

Label& BonusLayer::addNumber(const Placement& placement, Coins number) {
    return addContent<Label>(placement, number.text(), font::kText);
}

void BonusLayer::hideCabinet() {
    constexpr int kBehindEverything = -100;
    add<ColorLayer>({.z = kBehindEverything}, color::kBlack, 255);
}

Sprite& BonusLayer::addBackground(std::string_view frame, int z) {
    hideCabinet();
    return add<Sprite>({.at = {midX(), 0}, .anchor = {0.5f, 0}, .scale = uiScale(), .z = z}, frame);
}

void addGoldNumber(Node& parent, Placement placement, int multiplier) {
    placement.tag = kContentTag;
    placement.opacity = 0;
    parent.add<Label>(placement, std::to_string(multiplier), font::kGold).run(fadeIn(0.5f));
}

void shuffleBonusValues(std::span<int> values) {
    const int count = static_cast<int>(values.size());
    // Five values get 15 exchanges. Both places may be the same, which changes nothing. An empty
    // span skips the loop, so no place is drawn from a count of 0.
    for (int exchange = 0; exchange < 3 * count; ++exchange) {
        const int first = randomBelow(count);
        const int second = randomBelow(count);
        std::swap(values[first], values[second]);
    }
}

} // namespace slots
