/*
 * Draws each payline twice, in full and as short marks, from stretched strokes that are built once
 * and afterwards only shown or hidden. A presentation enters at otobLines, reveals one winning
 * line after another, then animates the winning cells and deals with the triggers, and finally
 * hands control back to SlotsGame. Each step schedules the next as a delayed action on this node,
 * so stopActions is what cancels it. Wins and triggers are read afresh from PodshetWin and
 * GameManager at each step, so they have to be settled before it starts and stay unchanged while
 * it runs.
 */
#include "cabinet/LinesManager.h"

#include "cabinet/BtnLineManager.h"
#include "cabinet/GameManager.h"
#include "cabinet/GoldManager.h"
#include "cabinet/KorobkaLoad.h"
#include "cabinet/LabelWinManager.h"
#include "cabinet/PerMachine.h"
#include "cabinet/PodshetWin.h"
#include "cabinet/SlotsGame.h"
#include "cabinet/SymbolSlots.h"
#include "foundation/AudioManager.h"
#include "foundation/KorobkaSettings.h"
#include "foundation/TextTools.h"

#include <numbers>
#include <utility>

namespace slots {
namespace {

constexpr float kSecondsPerLine = 1;
constexpr float kMelodyDelay = 0.5f;
constexpr float kTriggerSeconds = 3;

/// The point of the drawings' own coordinates that lies on the reel field's position.
constexpr Vec2 kDrawingOrigin{331, 175.45f};
constexpr float kLineThickness = 6;
constexpr float kMarkThickness = 5;
/// How far a stroke reaches past its ends, so that the strokes of a line join up.
constexpr float kStrokeCap = 2;

struct Melodies {
    const char* bonus = nullptr;
    /// Only where it differs from the first.
    const char* secondBonus = nullptr;
};

// Rows are in order of machine number. An empty row leaves both names null, and showTriggers then
// schedules no music.
constexpr PerMachine<Melodies> kMelodies{{
    /*  1 */ {"drellamy_melody.mp3"},
    /*  2 */ {"Spindrel_bonus_melody.mp3"},
    /*  3 */ {"Torvelle_bonus_box_melody.mp3", "Torvelle_bonus_key_melody.mp3"},
    /*  4 */ {"Quibbet_bonus_melody.mp3"},
    /*  5 */ {"Pellowin_bonus_melody.mp3"},
    /*  6 */ {"zandrel_2_bonus_melody.mp3"},
    /*  7 */ {"Pellowin_2_bonus_melody.mp3"},
    /*  8 */ {"Bramwick_bonus_melody.mp3"},
    /*  9 */ {"drellamy_melody.mp3"},
    /* 10 */ {"Zandrel_bonus_melody.mp3"},
    /* 11 */ {"gorvath_bonus_melody.mp3", "Gorvath_bonus_2_sunduk_melody.mp3"},
    /* 12 */ {"Caldrovi_bonus_melody.mp3"},
    /* 13 */ {"brisolt_bonus_melody.mp3"},
    /* 14 */ {"mopple_bonus_melody.mp3"},
    /* 15 */ {"yelmir_Bonus_3symbol.mp3", "yelmir_Bonus_expedition.mp3"},
    /* 16 */ {},
    /* 17 */ {},
}};

/// Null when there is nothing to play.
const char* melodyFor(int machine, const Triggers& triggers) {
    const Melodies& melodies = rowOf(kMelodies, machine);
    // The first bonus takes precedence when both were triggered.
    if (triggers.bonus)
        return melodies.bonus;
    // Machine 3 gets its key melody here, while machine 1, which names no second one, falls back
    // to its first.
    if (triggers.secondBonus)
        return melodies.secondBonus ? melodies.secondBonus : melodies.bonus;
    return nullptr;
}

void addStroke(Node& drawing, const std::string& frame, Vec2 from, Vec2 to, float thickness) {
    const Vec2 span = to - from;
    const float length = span.length() + 2 * kStrokeCap;
    // The anchor puts the pivot on `from` itself, one cap inside the stroke's end. A span of 96
    // gives a length of 100 and an anchor at 0.02, which is 2 units in. Two equal points still
    // give a length of 4, so the division holds.
    auto& stroke = drawing.add<NineSlice>({.at = from, .anchor = {kStrokeCap / length, 0.5f}}, frame,
                                          Vec2{length, thickness}, Vec2{kStrokeCap, kStrokeCap});
    // A horizontal stroke stands 90 degrees from the vertical, and taking off 90 leaves it
    // unrotated.
    stroke.setRotation(span.angleTo({0, 1}) * 180 / std::numbers::pi_v<float> - 90);
}

/// `polylines` are separated by "/"; each is a row of "x,y" points from left to right.
void addStrokes(Node& drawing, const std::string& frame, std::string_view polylines, float thickness) {
    for (const std::string& polyline : splitString(polylines, "/")) {
        const std::vector<int> numbers = splitInts(polyline, " ,");
        const auto pointAt = [&](std::size_t i) { return Vec2{numbers[i], numbers[i + 1]} - kDrawingOrigin; };
        // Moves on by one point, so each point inside the row ends one stroke and begins the next.
        // Eight numbers are four points and give three strokes; a lone point draws nothing.
        for (std::size_t i = 0; i + 3 < numbers.size(); i += 2)
            addStroke(drawing, frame, pointAt(i), pointAt(i + 2), thickness);
    }
}

template <typename Visitor>
void forEachPlace(Visitor visit) {
    for (int reel = 0; reel < kReelCount; ++reel) {
        for (int row = 0; row < kRowCount; ++row)
            visit(reel, row);
    }
}

SymbolSlots& cell(int reel, int row) {
    return SM::returnSlots()->cell(reel, row);
}

BtnLineManager& indicators() {
    return *SM::returnKorobka()->lineIndicators();
}

} // namespace

LinesManager::LinesManager(int machine, const Dictionary& settings, int lineCount) : machine_(machine) {
    setPosition(fromMiddle(0, settings.number("Fon_pole_down_pos_Y")));
    // The drawings' y runs downwards.
    setScale({uiScale(), -uiScale()});
    initLinesManager(settings.dictionary("line_setting"), lineCount);
}

void LinesManager::initLinesManager(const Dictionary& geometry, int lineCount) {
    // A served definition may have more lines than the art; those stay undrawn.
    const auto drawingsOf = [&](std::string_view key) {
        std::vector<std::string> drawings = splitString(geometry.text(key), "#");
        // Pads with empty strings or cuts the surplus, so that both lists have exactly `lineCount`
        // entries and one index serves them both.
        drawings.resize(static_cast<std::size_t>(lineCount));
        return drawings;
    };
    const std::vector<std::string> full = drawingsOf("set");
    const std::vector<std::string> shortMarks = drawingsOf("set_2");

    for (std::size_t i = 0; i < full.size(); ++i) {
        const Payline line{add({.visible = false}), add({.visible = false})};
        // Frame names count from 1, whereas `lines_` and `LineWin::line` count from 0.
        const std::string frame = "Line" + std::to_string(i + 1) + ".png";
        addStrokes(*line.full, frame, full[i], kLineThickness);
        addStrokes(*line.shortMarks, frame, shortMarks[i], kMarkThickness);
        lines_.push_back(line);
    }
}

void LinesManager::setLines(int count) {
    showInFull(count);
    showShortMarks(count);
}

void LinesManager::stopStartVisibleLine() {
    // Comes first, so that no pending step can show a line again after the rest has been cleared.
    stopCangeVisibleLine();
    showShortMarks(0);
    indicators().btn_line_o(SM::returnGM()->activeLines());
}

void LinesManager::stopCangeVisibleLine() {
    // Drops the scheduled next step too. A presentation cut off here does not reach
    // `stopGameEffect`, so whoever stops it has to carry on without that call.
    stopActions();
    forEachPlace([](int reel, int row) { cell(reel, row).stopAnimation(); });
    showInFull(0);
}

void LinesManager::visibleSmallLineNoWin() {
    showShortMarks(SM::returnGM()->activeLines());
}

void LinesManager::otobLines() {
    showWinningLine(0);
}

void LinesManager::animSymbolCorvindal() {
    // Goes to every cell, with `true`, whereas the presentation picks its cells and passes
    // `false`.
    forEachPlace([](int reel, int row) { cell(reel, row).startAnimation(true); });
}

void LinesManager::showInFull(int count) {
    // `cmp_less` compares the unsigned index with the signed count by value. A count of 0 or less
    // hides everything, and one beyond the drawings shows them all.
    for (std::size_t i = 0; i < lines_.size(); ++i)
        lines_[i].full->setVisible(std::cmp_less(i, count));
}

void LinesManager::showShortMarks(int count) {
    for (std::size_t i = 0; i < lines_.size(); ++i)
        lines_[i].shortMarks->setVisible(std::cmp_less(i, count));
}

// Calls itself through a timer until the index passes the last win. With two wins, the first line
// appears at once, the second after 1 second, and the cells and triggers follow at 2 seconds.
// Without wins it goes straight to that last part. Lines already shown stay visible beside the new
// one.
void LinesManager::showWinningLine(std::size_t index) {
    const std::vector<LineWin>& wins = SM::returnPodshet()->lineWins();
    if (index >= wins.size()) {
        indicators().animBtnWinLine();
        animateWinningCells();
        showTriggers();
        return;
    }

    const LineWin& win = wins[index];
    // `at` throws if the win names a line beyond those built in the constructor.
    lines_.at(static_cast<std::size_t>(win.line)).full->setVisible(true);
    SM::returnLabelMan()->winLine(win.line + 1, SM::returnGoldM()->get_bet() * win.multiplier, win.run.length,
                                  win.run.symbol);
    // The sound follows the order of the wins and not the number of the line, so the first win
    // plays "Slots_line_win1.wav" on whichever line it lies.
    playSound("Slots_line_win" + std::to_string(index + 1) + ".wav");
    run(after(kSecondsPerLine, [this, index] { showWinningLine(index + 1); }));
}

void LinesManager::animateWinningCells() {
    for (const LineWin& win : SM::returnPodshet()->lineWins()) {
        // A run from the right ends at the last reel. With five reels, a run of 3 then starts at
        // reel 2 and covers reels 2, 3 and 4.
        const int firstReel = win.fromRight ? kReelCount - win.run.length : 0;
        for (int reel = firstReel; reel < firstReel + win.run.length; ++reel)
            cell(reel, SM::returnGM()->rowOfLine(win.line, reel)).startAnimation(false);
    }
}

void LinesManager::showTriggers() {
    // Both ways through this method end here: at once when nothing was triggered, otherwise after
    // `kTriggerSeconds`.
    const auto resumeSequence = [] { SM::returnSlots()->stopGameEffect(); };
    const GameManager& game = *SM::returnGM();
    if (!game.triggers().any()) {
        resumeSequence();
        return;
    }

    forEachPlace([&](int reel, int row) {
        if (game.isMarked(reel, row))
            cell(reel, row).startAnimation(false);
    });
    // The captured pointer refers to a string literal in `kMelodies`, so it outlives the delay.
    if (const char* melody = melodyFor(machine_, game.triggers()))
        run(after(kMelodyDelay, [melody] { SM::returnAudio()->playMusic(melody, false); }));

    // On the key machine, enough second-bonus symbols suppress the `bonusSpecial` message; the
    // melody and the wait are the same either way.
    const bool opensLocks = machine_ == kKeyMachine && game.counts().secondBonus >= kFewestTriggers;
    if (game.triggers().secondBonus && !opensLocks)
        SM::returnLabelMan()->bonusSpecial();
    run(after(kTriggerSeconds, resumeSequence));
}

} // namespace slots
