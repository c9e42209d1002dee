// Starting spins and setting the stake.
#include "cabinet/KorobkaLoad.h"

#include "cabinet/BtnLineManager.h"
#include "cabinet/CabinetFigures.h"
#include "cabinet/DoubleManager.h"
#include "cabinet/GameManager.h"
#include "cabinet/GoldManager.h"
#include "cabinet/LinesManager.h"
#include "cabinet/PodshetWin.h"
#include "cabinet/SlotsGame.h"

#include <algorithm>

namespace slots {
namespace {

constexpr const char* kLinesSound = "Slots_bet.wav";
constexpr const char* kBetSound = "Slots_select_line.wav";

} // namespace

// Answers false until addGame has created the reels, so callers need no check of their own.
bool KorobkaLoad::busy() const {
    return reels_ && reels_->busy();
}

bool KorobkaLoad::riskOpen() const {
    return riskGame_ && riskGame_->gameOpen();
}

// built_ comes first because game_ and reels_ are used here without a null check.
bool KorobkaLoad::owesGames() const {
    return built_ && (game_->freeGames() > 0 || reels_->bonusGamePending());
}

void KorobkaLoad::StartGameInput() {
    if (mayPlay())
        paidSpin();
}

// mayPlay() is not asked: this is called from the after-spin sequence, during which busy() is true
// and would refuse every spin. A free spin ends the automatic series and goes straight to spin(),
// past the charge in paidSpin().
void KorobkaLoad::StartGameAuto(bool free) {
    if (free) {
        stopAutoSpin();
        spin();
    } else {
        paidSpin();
    }
}

void KorobkaLoad::StartGameInputMaxLine() {
    if (!mayPlay())
        return;
    GoldManager& gold = *SM::returnGoldM();
    game_->set_line_kol(GameManager::kAllLines, false);
    // The flags of the two setters run opposite ways. In isLastShans false goes with a bet
    // position and true with a number of lines, while the plus and minus buttons pass true for a
    // bet step and false for a line step.
    gold.set_gold_stavla(gold.getStavkaNumberCount(), false);
    game_->cancelChangeLine();
    paidSpin();
}

// The stake is taken before the reels start. When the balance does not cover it, an automatic
// series has to end as well, or it would go on behind the window that asks for gold.
void KorobkaLoad::paidSpin() {
    GoldManager& gold = *SM::returnGoldM();
    if (gold.isYesGoldSpin()) {
        gold.Gold_minus();
        spin();
    } else {
        stopAutoSpin();
        initOknoNeedGold();
    }
}

void KorobkaLoad::spin() {
    lines_->stopStartVisibleLine();
    game_->startGame();
    reels_->StartGame();
}

// Can be called at any time: before the cabinet is built the first test fails and reels_ is not
// touched.
void KorobkaLoad::stopAutoSpin() {
    if (built_ && reels_->autoSpin())
        reels_->stopDelayAutoSpin();
}

void KorobkaLoad::StartGameDouble() {
    if (!mayPlay())
        return;
    // A loss takes the stake out of the balance, so only coins that are there can be staked.
    const Coins stake = std::min(SM::returnPodshet()->get_win(), SM::returnGoldM()->get_gold());
    // A win of 500 with 300 left in the balance stakes 300. Without a win, or with an empty
    // balance, the risk game stays shut.
    if (stake <= 0)
        return;
    playSound(kClickSound);
    riskGame_->openDouble(stake);
}

void KorobkaLoad::set_line_kol_minus() {
    if (!mayPlay())
        return;
    playSound(kLinesSound);
    game_->set_line_kol(-1, false);
}

void KorobkaLoad::set_line_kol_plus() {
    if (!mayPlay())
        return;
    playSound(kLinesSound);
    game_->set_line_kol(1, false);
}

void KorobkaLoad::set_stavka_minus() {
    if (!mayPlay())
        return;
    playSound(kBetSound);
    lines_->stopStartVisibleLine();
    SM::returnGoldM()->set_gold_stavla(-1, true);
}

void KorobkaLoad::set_stavka_plus() {
    if (!mayPlay())
        return;
    playSound(kBetSound);
    lines_->stopCangeVisibleLine();
    SM::returnGoldM()->set_gold_stavla(1, true);
    lines_->visibleSmallLineNoWin();
    figures_->animationBoxCangeTotalBet();
    lineIndicators_->btn_line_o(game_->activeLines());
}

// Works in two calls. The search stores its result in affordable_, and a failed search empties it,
// so that the second call then plays nothing. The playing call returns false even when it has
// started a spin; only a search can return true.
bool KorobkaLoad::isLastShans(bool search) {
    if (!mayPlay())
        return false;
    GoldManager& gold = *SM::returnGoldM();
    if (search) {
        affordable_ = affordableStake(gold.get_gold(), gold.get_stavka_array(), game_->activeLines());
        return affordable_.has_value();
    }
    if (affordable_) {
        gold.set_gold_stavla(affordable_->betPosition, false);
        game_->set_line_kol(affordable_->lines, true);
        // Goes through the ordinary start, so the stake found earlier is still checked against the
        // present balance.
        StartGameInput();
    }
    return false;
}

} // namespace slots
