/*
 * Plays rounds of a light on a ring and three reels without any input. Each run draws its outcome
 * first and then only acts it out: the light and the reels move on separate timers, and the
 * light's last step settles the run from the drawn results, not from what the reels display.
 * Prizes add up in multipliersWon_ until the exits have used up the attempts, and are paid in one
 * sum.
 */
#include "bonus/FeverBonus.h"

#include "foundation/AudioManager.h"

#include <algorithm>

namespace slots {
namespace {

// The reels lie beneath the backdrop and are seen through its window.
constexpr int kReelsZ = -2;
constexpr int kBackgroundZ = -1;
constexpr int kBoardZ = 0;
constexpr int kPrizeZ = 5;

constexpr int kReelTicksTag = 1;
// At this pace the 200 free ticks last about 3 s.
constexpr float kTickSeconds = 0.015f;
/// The reels spin freely for this many ticks; then they stop from left to right.
constexpr int kFreeTicks = 200;
constexpr float kLastReelGlideSeconds = 0.2f;
constexpr float kRunStartSeconds = 0.05f;
constexpr float kSecondsBetweenRuns = 3;

constexpr int kMostAttempts = 3;

constexpr FeverFrames xWin_str{"Pellowin_bonus_x2.png",  "Pellowin_bonus_x5.png",  "Pellowin_bonus_x10.png",
                               "Pellowin_bonus_x20.png", "Pellowin_bonus_x50.png", "Pellowin_bonus_x70.png",
                               "Pellowin_bonus_x100.png"};

std::string attemptsFrame(int attempts) {
    // The clamp keeps the name within the three pictures: 0 attempts, as before the first game,
    // shows 1.
    return "Pellowin_bonus_" + std::to_string(std::clamp(attempts, 1, kMostAttempts)) + ".png";
}

} // namespace

FeverBonus::FeverBonus(const FeverLayout& layout) : layout_(layout) {
    addBackground(layout.background, kBackgroundZ);
    reelWindow_ = addPicture(layout.reelWindow.frame, layout.reelWindow.at, kReelsZ);
    for (int reel = 0; reel < fever::kReels; ++reel) {
        reels_.at(reel) = add<FeverReel>({.at = fromMiddle(layout.reelsAcross.at(reel), 0), .z = kReelsZ},
                                         layout.symbol_name, layout.firstReelHeight);
    }
    addRing();
    addPicture(layout.title.frame, layout.title.at, kBoardZ);
    for (std::size_t side = 0; side < attemptPictures_.size(); ++side)
        attemptPictures_.at(side) = addPicture(attemptsFrame(attempts_), layout.attempts.at(side), kBoardZ);
    addLegend();
}

Sprite& FeverBonus::addPicture(std::string_view frame, Vec2 place, int z) {
    return add<Sprite>({.at = fromMiddle(place), .scale = uiScale(), .z = z}, frame);
}

void FeverBonus::addRing() {
    for (int cell = 0; cell < fever::kCellCount; ++cell) {
        const auto [column, row] = fever::placeOfCell(cell);
        Vec2 place = layout_.ringBottomLeft + layout_.ringPitch * Vec2{column, row};
        // The right column and the top row take their exact coordinate from ringTopRight instead
        // of the pitch. Cell 7, at column 7 and row 6, takes both; cell 0, at column 0 and row 6,
        // takes only the height.
        if (column == fever::kTopRight.column)
            place.x = layout_.ringTopRight.x;
        if (row == fever::kTopRight.row)
            place.y = layout_.ringTopRight.y;
        const int symbol = fever::symbol_id.at(cell);
        // kExit is -1 and must be caught before it is used as an index.
        cells_.at(cell) =
            addPicture(symbol == fever::kExit ? layout_.exit : layout_.symbol_str.at(symbol), place, kBoardZ);
    }
}

void FeverBonus::addLegend() {
    // The frames are stored from the cheapest up and the legend runs from the dearest down, hence
    // the reverse walk. Both hold kSymbolCount entries, so the iterator stays in range.
    auto frame = xWin_str.rbegin();
    for (const float across : layout_.legendAcross)
        addPicture(*frame++, {across, layout_.legendHeight}, kBoardZ).setAnchor({0.5f, 1.25f});
}

std::array<Handle<Sprite>, fever::kCellCount> FeverBonus::addCellMarks(std::string_view frame, int z) {
    std::array<Handle<Sprite>, fever::kCellCount> marks;
    std::ranges::transform(cells_, marks.begin(), [&](const Handle<Sprite>& cell) -> Handle<Sprite> {
        return cell->add<Sprite>({.at = cell->pointAt(0.5f, 0.5f), .z = z}, frame);
    });
    return marks;
}

void FeverBonus::startGame(int symbolCount) {
    // With an empty list the chance and the attempts keep their earlier values. Otherwise three
    // symbols give one attempt and five give three.
    if (const std::vector<int> list = parameters(symbolCount, 1); !list.empty()) {
        offExitChance_ = list.front();
        attempts_ = symbolCount - 2;
    }
    multipliersWon_ = 0;
    showAttempts();
    turnOn();
}

void FeverBonus::showAttempts() {
    for (const Handle<Sprite>& picture : attemptPictures_)
        picture->setFrame(attemptsFrame(attempts_));
}

void FeverBonus::turnOn() {
    SM::returnAudio()->stopMusic();
    run(after(0.1f, [this] { playGame(); }));
}

void FeverBonus::playGame() {
    clearPrize();
    showAttempts();
    // The steps are counted from cell 0, so the light has to be put back there below before it
    // runs. A draw of 57 steps, for instance, ends on cell 57 % 26 = 5, whose symbol is 2.
    stepsLeft_ = fever::drawSteps(offExitChance_, [] { return static_cast<std::uint32_t>(rng().lrand48()); });
    results_ = fever::drawReels([] { return rng().arc4random(); });
    logLine("Vipadet : %d, %d, %d", results_[0], results_[1], results_[2]);
    stoppedReels_ = 0;
    ticks_ = 0;
    moveLightTo(0);
    // This sound loops until checkWin or cleanUp stops it.
    SM::returnAudio()->playSound(layout_.spinSound, true);

    run(after(kRunStartSeconds, [this] { selectNextSybmol(); }));
    restart(sequence(delay(kRunStartSeconds), forever(call([this] { scrollBar(); }), delay(kTickSeconds))),
            kReelTicksTag);
}

void FeverBonus::moveLightTo(int cell) {
    // The old cell is cleared first, so that a move to the cell already lit still leaves it lit.
    markCell(litCell_, false);
    litCell_ = cell;
    markCell(litCell_, true);
}

void FeverBonus::selectNextSybmol() {
    moveLightTo((litCell_ + 1) % fever::kCellCount);
    // drawSteps gives at least two laps, so the count starts well above zero and the last step is
    // the one that brings it to 0.
    if (--stepsLeft_ == 0)
        checkWin();
    else
        run(after(fever::secondsToNextStep(stepsLeft_), [this] { selectNextSybmol(); }));
}

void FeverBonus::scrollBar() {
    // Reels to the left of stoppedReels_ have settled and no longer roll.
    for (int reel = stoppedReels_; reel < fever::kReels; ++reel)
        reels_.at(reel)->roll();
    if (++ticks_ == kFreeTicks)
        reels_.front()->bringIn(results_.front());

    FeverReel& stopping = *reels_.at(stoppedReels_);
    // Until bringIn has been called, a reel watches no symbol and so cannot arrive. As each stop
    // brings in the next reel's symbol, the reels halt strictly in turn.
    if (!stopping.hasArrived())
        return;
    soundStop();
    if (++stoppedReels_ < fever::kReels) {
        stopping.settle(layout_.reelHeight, 0);
        reels_.at(stoppedReels_)->bringIn(results_.at(stoppedReels_));
    } else {
        stopping.settle(layout_.reelHeight, kLastReelGlideSeconds);
        // The ticks must end here: with stoppedReels_ at 3, another tick would index past the last
        // reel.
        stopAction(kReelTicksTag);
    }
}

void FeverBonus::soundStop() const {
    playSound(layout_.stopSound);
}

void FeverBonus::checkWin() {
    SM::returnAudio()->stopEffect();
    const int symbol = fever::symbol_id.at(litCell_);
    if (symbol == fever::kExit) {
        // The floor matters when attempts_ was never set: it stays at 0, and the first exit ends
        // the game. The pictures show the new count only when the next run begins.
        attempts_ = std::max(attempts_ - 1, 0);
        if (attempts_ == 0) {
            // The return leaves no further run scheduled. Wins of 10 and 50 are awarded here as
            // 60.
            award(multipliersWon_);
            saveWin();
            return;
        }
    } else if (const std::optional<int> reel = fever::reelShowing(symbol, results_)) {
        multipliersWon_ += fever::kPay.at(symbol);
        showPrize(*reel, fever::kPay.at(symbol));
    }
    run(after(kSecondsBetweenRuns, [this] { playGame(); }));
}

void FeverBonus::addPrizeLabel(Placement placement, int multiplier) {
    placement.z = kPrizeZ;
    placement.color = color::kYellow;
    addNumber(placement, multiplier);
}

void FeverBonus::clearPrize() {
    // The board's pictures are added without this tag and so stay.
    removeChildByTagAll(kContentTag);
}

void FeverBonus::cleanUp() {
    // The spin sound loops, so a run cut short would otherwise leave it playing.
    SM::returnAudio()->stopEffect();
}

} // namespace slots
