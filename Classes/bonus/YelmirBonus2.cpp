/*
 * Marks up to five second-bonus cells on the stopped reels, then settles the whole game with one
 * draw on the picked mark. A mark's index in marks_ is also its index in values_, and that pairing
 * ties the touch test, the award and the labels together. The other marks are revealed only after
 * the pick.
 */
#include "bonus/YelmirBonus2.h"

#include "cabinet/SlotsGame.h"
#include "cabinet/SymbolSlots.h"
#include "foundation/KorobkaSettings.h"

#include <algorithm>

namespace slots {
namespace {

/// The fishing game's parameters come first in the machine's lists.
constexpr int kFirstValueAt = 10;
// The five values take entries 10 to 14, so a list must reach 16 entries to include the chance.
constexpr int kChanceAt = 15;

constexpr const char* kMedal = "Yelmir_symbol_turist_anim.png";
constexpr Color kValueColor{250, 250, 210};
constexpr Color kLostTint{220, 50, 60};

} // namespace

void YelmirBonus2::startGame(int symbolCount) {
    markSymbols();
    readParameters(std::min(symbolCount, kMostMarks));
    restartVibor();
}

void YelmirBonus2::markSymbols() {
    const SlotsGame& reels = *SM::returnSlots();
    marks_.clear();
    for (int row = 0; row < kRowCount; ++row) {
        for (int reel = 0; reel < kReelCount; ++reel) {
            // A sixth symbol gets no mark, because its index would run past the end of values_.
            if (reels.symbolAt(reel, row) != symbol::kSecondBonus || std::ssize(marks_) == kMostMarks)
                continue;
            auto& mark = addContent({.at = reels.cell(reel, row).boxInWindow().centre(), .z = 1}, kMedal);
            mark.run(forever(animate("Yelmir_symbol_bonus")));
            marks_.emplace_back(mark);
        }
    }
}

void YelmirBonus2::readParameters(int symbolCount) {
    const std::vector<int> list = parameters(symbolCount, kChanceAt + 1);
    // With no list, the values and the chance stay as they were, which is zero in a new object.
    if (list.empty())
        return;
    readMultipliers(std::span(list).subspan(kFirstValueAt), values_);
    chance_ = list[kChanceAt];
}

std::optional<int> YelmirBonus2::objectAt(Vec2 point) const {
    return firstIndex(std::ssize(marks_), [&](int mark) { return marks_[mark]->box().contains(point); });
}

void YelmirBonus2::viborSymbol(int mark) {
    const bool won = winsDraw(chance_);
    if (won)
        award(values_[mark]);
    reveal(mark, won ? color::kWhite : kLostTint);
    marks_[mark]->setVisible(won);
    // The steps add up: the other marks open after 0.3 s, and the win is saved 1.5 s later, at 1.8
    // s.
    run(sequence(after(0.3f, [this, mark] { look(mark); }), after(1.5f, [this] { saveWin(); })));
}

void YelmirBonus2::look(int picked) {
    for (int mark = 0; mark < std::ssize(marks_); ++mark) {
        if (mark != picked)
            reveal(mark, color::kWhite);
    }
}

void YelmirBonus2::reveal(int mark, Color tint) {
    addContent({.at = marks_[mark]->position(), .z = 1, .color = tint}, kMedal);
    animCreateLabel(mark);
}

void YelmirBonus2::animCreateLabel(int mark) {
    addNumber({.at = marks_[mark]->position(),
               .anchor = {0.5f, 0.4f},
               .scale = 0.9f * uiScale(),
               .z = 5,
               .color = kValueColor},
              values_[mark]);
}

} // namespace slots
