// The spin itself. The sequence that follows it is in SlotsGameSequence.cpp.
#include "cabinet/SlotsGame.h"

#include "cabinet/CabinetFigures.h"
#include "cabinet/GameManager.h"
#include "cabinet/GoldManager.h"
#include "cabinet/KorobkaLoad.h"
#include "cabinet/LabelWinManager.h"
#include "cabinet/LevelManager.h"
#include "cabinet/PodshetWin.h"
#include "cabinet/Reel.h"
#include "foundation/AudioManager.h"
#include "foundation/ParseManager.h"
#include "foundation/UserSettings.h"

#include <algorithm>

namespace slots {
namespace {

constexpr float kSecondsBetweenStops = 0.2f;

} // namespace

SlotsGame::SlotsGame(KorobkaLoad& cabinet, GameManager& game) : cabinet_(cabinet), game_(game) {
    setUpdating(true);
}

// Meant to run once, since the reels are appended to those already there. They must exist before a
// spin starts, because the end of the last reel's bump is what sets the others turning.
void SlotsGame::initSymbol(const Dictionary& settings) {
    for (int reel = 0; reel < kReelCount; ++reel)
        reels_.emplace_back(add<Reel>({}, reel, cabinet_.machine(), settings));
    // The clamp keeps a stored count outside the range from reaching the game. On other machines
    // the count stays 0.
    if (cabinet_.machine() == kKeyMachine)
        keyCount_ = std::clamp(UserSettings::shared().getIntegerForKey(key::kSuperKeyProgress), 0, kMostKeys);
}

SymbolSlots& SlotsGame::cell(int reel, int row) const {
    return reels_[reel]->cell(row);
}

// The grid is indexed by row first, the reverse of the arguments.
int SlotsGame::symbolAt(int reel, int row) const {
    return game_.grid()[row][reel];
}

void SlotsGame::setKeyCount(int count) {
    keyCount_ = count;
    UserSettings::shared().setIntegerForKey(key::kSuperKeyProgress, count);
}

void SlotsGame::StartGame() {
    cabinet_.figures()->animationBoxStartSpins();
    SM::returnLabelMan()->spinsGame();
    SM::returnAudio()->stopMusic();
    SM::returnAudio()->playSound("Slots_spin.wav", true);

    phase_ = Phase::Spinning;
    reelsToldToStop_ = reelsStopped_ = 0;
    const Coins stake = freeSeries_ ? Coins(0) : SM::returnGoldM()->get_stavka();
    SM::returnParse()->setDataParse(stake, SM::returnPodshet()->get_win(), SM::returnLevelM()->getPlusExp(),
                                    SaveType::Spin);

    for (const Handle<Reel>& reel : reels_)
        reel->bumSymbolBegin();
    reels_.back()->afterBump(call([this] { turning_ = true; }));
}

void SlotsGame::update() {
    if (!turning_)
        return;
    advanceStoppingReels();
    for (std::size_t reel = reelsToldToStop_; reel < reels_.size(); ++reel)
        reels_[reel]->spin();

    // A reply that arrives during the opening bump waits in the flag, because nothing is read
    // until the reels turn. Clearing it makes the next spin wait for its own reply.
    if (saved_) {
        saved_ = false;
        delayStartGame();
    }
}

/// Tells the first reel to stop, and each of the others a moment after its neighbour.
void SlotsGame::delayStartGame() {
    // With five reels the last is told 0.8 seconds after the first.
    reelsToldToStop_ = 1;
    run(schedule(kSecondsBetweenStops, kSecondsBetweenStops, kReelCount - 1, [this] { ++reelsToldToStop_; }));
}

// `reelsStopped_` is both a count and the index of the first reel still moving, so the reels have
// to settle from left to right.
void SlotsGame::advanceStoppingReels() {
    for (std::size_t index = reelsStopped_; index < reelsToldToStop_; ++index) {
        Reel& reel = *reels_[index];
        if (reel.readyToSettle()) {
            reel.bumSymbolEnd();
            ++reelsStopped_;
        } else {
            reel.brake(game_.grid());
        }
    }
    // Turning is switched off at once, so the end is scheduled only once, and the sequence waits
    // for the last reel's bump.
    if (reelsStopped_ == reels_.size()) {
        turning_ = false;
        reels_.back()->afterBump(call([this] { stopGame(); }));
    }
}

} // namespace slots
