// One reel: a ring of five cells, of which the window shows three. A cell that falls out at the bottom comes back at
// the top with another symbol, so nothing is created while the reel turns.
#pragma once

#include "cabinet/SpinRules.h"
#include "foundation/Prelude.h"
#include "resources/PropertyList.h"

#include <array>
#include <vector>

namespace slots {

class SymbolSlots;

class Reel : public Node {
public:
    /// `index` counts from 0 at the left; `settings` is the machine's dictionary.
    Reel(int index, int machine, const Dictionary& settings);

    /// The cell that shows this row while the reel stands.
    [[nodiscard]] SymbolSlots& cell(int row) const { return *cellByRow_[row]; }

    /// The wind-up: a short lift before the fall.
    void bumSymbolBegin();
    /// One frame at full speed.
    void spin();
    /// One frame of stopping, in which the reel's symbols of the grid come in from the top.
    void brake(const SymbolGrid& grid);
    /// Whether those symbols have come far enough down.
    [[nodiscard]] bool readyToSettle() const;
    /// The bounce into the resting place.
    void bumSymbolEnd();
    /// Runs an action once the wind-up or the bounce that has just begun is over.
    void afterBump(Action action);

private:
    static constexpr std::size_t kCells = kRowCount + 2;

    /// A filler, which has no part in the outcome.
    [[nodiscard]] int randomSymbol() const;
    /// Moves the lowest cell to the top if it has fallen out, and returns it.
    SymbolSlots* wrap();
    void fall(float distance);

    int index_;
    float cellHeight_;
    float baseY_;
    std::vector<int> fillers_;
    std::array<Handle<SymbolSlots>, kCells> cells_;
    std::array<Handle<SymbolSlots>, kRowCount> cellByRow_;
    std::size_t lowest_ = 0;
    int placedRows_ = 0;
};

} // namespace slots
