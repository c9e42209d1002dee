/*
 * Works out a spin's win, credits it at once and keeps it for later steps. proverka() does the
 * counting while the panel shows 0, and writeWin() reveals the amount afterwards. The two methods
 * below it change only the kept win and the panel, not the balance.
 */
#include "cabinet/PodshetWin.h"

#include "cabinet/BoostCharms.h"
#include "cabinet/BottomPanel.h"
#include "cabinet/GameManager.h"
#include "cabinet/GoldManager.h"
#include "cabinet/KorobkaLoad.h"
#include "cabinet/LevelManager.h"

namespace slots {
namespace {

void showWin(Coins win) {
    SM::returnKorobka()->bottomPanel()->showWin(win);
}

} // namespace

PodshetWin::PodshetWin(const KorobkaSettings& definition) : definition_(definition) {}

void PodshetWin::proverka(int lines) {
    const GameManager& game = *SM::returnGM();
    GoldManager& gold = *SM::returnGoldM();

    showWin(0);
    findLineWins(game.grid(), definition_, lines, lineWins_);
    win_ = totalWin(lineWins_, gold.get_bet()) * boostMultiplier(BoostCharms::shared().getBoostGame());
    logLine("WIN %s", win_.text().c_str());

    // The experience comes first, so that the credit brings a level-up's reward with it.
    const Coins totalBet = gold.get_stavka();
    // Gems raise the second value: with 2 of them a total bet of 50 gives 50 * 3 = 150.
    SM::returnLevelM()->plusExp(totalBet, totalBet * (game.counts().gems + 1));
    gold.Gold_plus(win_);
}

bool PodshetWin::writeWin() {
    if (win_ > 0) {
        showWin(win_);
        SM::returnGoldM()->Gold_plus_label();
    }
    return win_ > 0 || SM::returnGM()->triggers().any();
}

void PodshetWin::plus_Win_game(Coins amount, bool add) {
    win_ = add ? win_ + amount : amount;
    showWin(win_);
}

void PodshetWin::win_set_NULL() {
    plus_Win_game(0, false);
}

} // namespace slots
