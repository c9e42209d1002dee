/*
 * Draws the symbol grid of a spin and evaluates it at once, so the counts, triggers and free spins
 * are known when `startGame` returns. Later queries only read that stored outcome. It also changes
 * the number of active lines and passes each change on to the line display, the panel and the bet,
 * whose total depends on it.
 */
#include "cabinet/GameManager.h"

#include "cabinet/BetRules.h"
#include "cabinet/BigWinManager.h"
#include "cabinet/BottomPanel.h"
#include "cabinet/BtnLineManager.h"
#include "cabinet/GoldManager.h"
#include "cabinet/KorobkaLoad.h"
#include "cabinet/LinesManager.h"
#include "cabinet/PodshetWin.h"
#include "cabinet/RandomSymbol.h"

#include <algorithm>

namespace slots {

GameManager::GameManager(int machine, const KorobkaSettings& definition, RandomSymbol& generator)
    : machine_(machine), definition_(definition), generator_(generator), activeLines_(lineCount()) {}

int GameManager::lineCount() const {
    return static_cast<int>(definition_.lines.size());
}

int GameManager::rowOfLine(int line, int reel) const {
    return definition_.lines[line][reel];
}

// The arguments are reel then row, but the grid is indexed by row first.
bool GameManager::isMarked(int reel, int row) const {
    const int code = grid_[row][reel];
    return code == symbol::kScatter || (code == symbol::kBonus && triggers_.bonus) ||
           (code == symbol::kSecondBonus && triggers_.secondBonus);
}

void GameManager::startGame() {
    for (auto& row : grid_) {
        for (int& code : row)
            code = generator_.random_symbol2();
    }
    proverkaLine();
}

// The triggers are derived from the counts, so the counts must be refreshed first.
void GameManager::proverkaLine() {
    counts_ = countSymbols(grid_);
    triggers_ = findTriggers(counts_, machine_);
    // Caps the sum at the largest int: with 5 left before the limit, an award of 10 adds 5. New
    // free spins add to those still owed.
    const int room = std::numeric_limits<int>::max() - freeGames_;
    freeGames_ += std::clamp(freeSpinsAwarded(counts_, definition_), 0, room);
    if (counts_.gems == kCelebratedGems)
        SM::returnBigWin()->raiseGemCelebration();
    SM::returnPodshet()->proverka(activeLines_);
}

void GameManager::set_line_kol(int value, bool absolute) {
    LinesManager& lines = *SM::returnLineM();
    const KorobkaLoad& cabinet = *SM::returnKorobka();
    const bool everyLine = !absolute && value == kAllLines;

    lines.stopStartVisibleLine();
    if (everyLine)
        activeLines_ = lineCount();
    else if (absolute)
        activeLines_ = std::clamp(value, 1, lineCount());
    else
        activeLines_ = stepAround(activeLines_, value, lineCount());

    cabinet.lineIndicators()->btn_line_o(activeLines_);
    cabinet.bottomPanel()->showLines(activeLines_);
    // A step of 0 keeps the bet but recomputes the total from the new line count. It also calls
    // `setLines(0)`, so the call with the real count has to follow it.
    SM::returnGoldM()->set_gold_stavla(0, true);
    if (!everyLine)
        lines.setLines(activeLines_);
}

void GameManager::cancelChangeLine() {
    SM::returnLineM()->stopCangeVisibleLine();
}

} // namespace slots
