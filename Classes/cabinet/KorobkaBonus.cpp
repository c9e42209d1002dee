// The cabinet's side of a bonus game: opening it, and taking its total.
#include "cabinet/KorobkaLoad.h"

#include "bonus/BonusGames.h"
#include "cabinet/CabinetDepth.h"
#include "cabinet/GoldManager.h"
#include "cabinet/PodshetWin.h"
#include "cabinet/SlotsGame.h"
#include "foundation/HelloWorld.h"
#include "foundation/Machines.h"
#include "foundation/ParseManager.h"

namespace slots {

// Either handle may come back empty, and each use of them in this document tests for that first.
void KorobkaLoad::addBonusGameLayers() {
    const int machine = boxNumberForName(codeName());
    firstBonusGame_ = addBonusGame(*this, cabinet_z::kBonusGames, machine, BonusKind::First);
    secondBonusGame_ = addBonusGame(*this, cabinet_z::kBonusGames, machine, BonusKind::Second);
}

// ExitLobby calls this before it removes the cabinet itself.
void KorobkaLoad::removeBonusGameLayers() {
    for (BonusLayer* game : {firstBonusGame_.get(), secondBonusGame_.get()}) {
        if (game)
            game->remove();
    }
}

void KorobkaLoad::openBonusGame(int symbolCount) {
    open(firstBonusGame_.get(), symbolCount);
}

void KorobkaLoad::openBonusGame2(int symbolCount) {
    open(secondBonusGame_.get(), symbolCount);
}

// With an empty handle no layer will ever report an end, so the reels are told to go on at once
// and inBonusGame() stays false.
void KorobkaLoad::open(BonusLayer* game, int symbolCount) {
    openBonusGame_ = game;
    if (game)
        game->openBonusGame(symbolCount);
    else
        reels_->stopGameEffect();
}

// Only the balance and the record change here. The spin's own win gets the same total later, in
// closeOknoWinBonusGame.
void KorobkaLoad::parseSaveMoneyBonusGame(Coins total) {
    SM::returnGoldM()->Gold_plus(total);
    SM::returnParse()->setDataParse(0, total, 0, SaveType::BonusGame);
}

// The reply may come when no bonus game is open any more; it is then dropped.
void KorobkaLoad::otvetParseBonusGame() {
    if (openBonusGame_)
        openBonusGame_->otvetParseBonus();
}

// The close below empties openBonusGame_, so a repeated call stops at this check and cannot add
// the win twice.
void KorobkaLoad::initOknoWinBonusGame(Coins bonusWin) {
    if (!openBonusGame_)
        return;
    openBonusGame_->setVisible(false);
    closeOknoWinBonusGame(bonusWin);
}

void KorobkaLoad::closeOknoWinBonusGame(Coins bonusWin) {
    // Emptied first, so that inBonusGame() is already false for whatever the calls below set off.
    // The reels go on last, once the win has been added.
    openBonusGame_ = nullptr;
    SM::returnGoldM()->Gold_plus_label();
    SM::returnHello()->onTouchGame();
    SM::returnPodshet()->plus_Win_game(bonusWin, true);
    reels_->stopGameEffect();
}

} // namespace slots
