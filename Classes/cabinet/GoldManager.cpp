/*
 * Keeps the balance, the value shown on the label and the selected bet. Credits change only the
 * balance; the label catches up when `Gold_plus_label` is called, either at once or by a short
 * count. The total bet is computed on demand from the bet per line and the active lines, so it
 * follows a change of either.
 */
#include "cabinet/GoldManager.h"

#include "cabinet/BetRules.h"
#include "cabinet/BottomPanel.h"
#include "cabinet/CabinetFigures.h"
#include "cabinet/GameManager.h"
#include "cabinet/KorobkaLoad.h"
#include "cabinet/LevelManager.h"
#include "cabinet/LinesManager.h"
#include "cabinet/PlayerDisplay.h"
#include "foundation/ParseManagerPlus.h"
#include "lobby/TopPanel.h"

#include <algorithm>

namespace slots {
namespace {

constexpr int kCountTag = 1;
constexpr int kCountTicks = 10;
constexpr float kTickSeconds = 0.05f;
/// A rise whose ticks would be no larger than this is shown at once.
constexpr int kUncountedTick = 10;

} // namespace

void GoldManager::setGoldParse(Coins balance) {
    gold_ = balance;
    // A count still running would go on adding its step to the new value.
    stopAction(kCountTag);
    showBalance(gold_);
}

void GoldManager::Gold_plus(Coins amount) {
    // The floor of zero applies before the reward is added: a balance of 50, an amount of -80 and
    // a reward of 20 leave 20.
    gold_ = std::max(gold_ + amount, Coins(0)) + SM::returnLevelM()->takeReward();
    logLine("------------------------------------- GOLD PLUS %s", amount.text().c_str());
}

// Does not test the balance itself; `isYesGoldSpin` is the check to make beforehand.
void GoldManager::Gold_minus() {
    gold_ -= get_stavka();
    logLine("------------------------------------- GOLD MINUS %s", get_stavka().text().c_str());
    Gold_plus_label();
}

void GoldManager::Gold_plus_label() {
    stopAction(kCountTag);
    const Coins step = (gold_ - shown_).value() / kCountTicks;
    // A fall gives a negative step and so also ends here. A rise of 109 gives a step of 10 and is
    // shown at once; 110 gives 11 and is counted.
    if (step <= kUncountedTick) {
        showBalance(gold_);
        return;
    }
    // From 100 to 1105 the step is 100: nine ticks reach 1000, and the final one shows the balance
    // itself, including anything credited meanwhile.
    run(sequence(schedule(kTickSeconds, kTickSeconds, kCountTicks - 1, [this, step] { showBalance(shown_ + step); }),
                 after(kTickSeconds, [this] { showBalance(gold_); })),
        kCountTag);
}

void GoldManager::showBalance(Coins balance) {
    // Recorded even when there is no panel to show it.
    shown_ = balance;
    if (TopPanel* panel = currentTopPanel())
        panel->showBalance(balance);
}

void GoldManager::initGoldManagerSlot() {
    set_gold_stavla(getStavkaNumberCount(), false);
}

void GoldManager::set_gold_stavla(int value, bool relative) {
    const std::vector<Coins> bets = get_stavka_array();
    const int count = static_cast<int>(bets.size());
    // Positions count from 1, and the list of bets must not be empty. It is fetched anew on each
    // call, since the level may have unlocked more.
    betPosition_ = relative ? stepAround(betPosition_, value, count) : std::clamp(value, 1, count);
    bet_ = bets[betPosition_ - 1];

    const KorobkaLoad& cabinet = *SM::returnKorobka();
    cabinet.bottomPanel()->showBet(bet_);
    cabinet.bottomPanel()->showTotalBet(get_stavka());
    SM::returnLineM()->setLines(0);
    cabinet.figures()->setBetPerLine(bet_);
}

Coins GoldManager::get_stavka() const {
    const GameManager* game = SM::returnGM();
    // With no machine open the total bet is 0.
    return game ? bet_ * game->activeLines() : Coins(0);
}

std::vector<Coins> GoldManager::get_stavka_array() const {
    const ParseManagerPlus& configuration = *SM::returnPrPlus();
    if (!configuration.definition().bets.empty())
        return configuration.definition().bets;
    return unlockedBets(configuration.tables().betLadder, SM::returnLevelM()->getLevel());
}

int GoldManager::getStavkaNumberCount() const {
    return static_cast<int>(get_stavka_array().size());
}

Coins GoldManager::getNextStavkaLevelUp() const {
    return betUnlockedAt(SM::returnPrPlus()->tables().betLadder, SM::returnLevelM()->getLevel());
}

} // namespace slots
