/*
 * Turns a ring of five cells by moving them down a step per call. A spin runs through
 * bumSymbolBegin(), spin() for each frame, brake() until readyToSettle(), and bumSymbolEnd(). The
 * ring is never reordered: lowest_ marks the bottom cell, and the others follow upwards from it.
 */
#include "cabinet/Reel.h"

#include "cabinet/SymbolSlots.h"
#include "foundation/TextTools.h"

#include <cmath>

namespace slots {
namespace {

// In window heights; the speeds are per frame.
constexpr float kCellHeight = 0.17f;
constexpr float kWindUpLift = 0.03f;
constexpr float kSpinningSpeed = 0.05f;
constexpr float kStoppingSpeed = 0.04f;
constexpr float kSettlingHeight = 0.26f;

constexpr float kBumpSeconds = 0.2f;

} // namespace

Reel::Reel(int index, int machine, const Dictionary& settings)
    : index_(index), cellHeight_(kCellHeight * winHeight()),
      baseY_(settings.number("Symbol_down_pos_Y") * winHeight()) {
    const Dictionary& frames = settings.dictionary("symbol");
    for (const std::string& code : frames.keys())
        fillers_.push_back(toInt(code));

    const float x = acrossDesign(settings.number("pos_s" + std::to_string(index + 1) + "_X"));
    float y = baseY_;
    for (Handle<SymbolSlots>& cell : cells_) {
        cell = add<SymbolSlots>({.at = {x, y}}, randomSymbol(), frames, machine);
        y += cellHeight_;
    }
    // Until the first spin the window shows the three highest cells.
    std::copy(cells_.end() - kRowCount, cells_.end(), cellByRow_.begin());
}

int Reel::randomSymbol() const {
    // A machine whose art is missing has no symbols to choose from.
    return fillers_.empty() ? 1 : fillers_[randomBelow(static_cast<int>(fillers_.size()))];
}

void Reel::bumSymbolBegin() {
    // Without this reset brake() would take the last spin's rows as placed and bring in only
    // fillers.
    placedRows_ = 0;
    for (const Handle<SymbolSlots>& cell : cells_) {
        cell->stopAnimation();
        cell->run(moveBy(kBumpSeconds, {0, kWindUpLift * winHeight()}));
    }
}

void Reel::spin() {
    // One cell at most returns in a frame, which is enough because a step of 0.05 is shorter than
    // a cell of 0.17.
    if (SymbolSlots* cell = wrap())
        cell->setDisplay(randomSymbol());
    fall(kSpinningSpeed * winHeight());
}

void Reel::brake(const SymbolGrid& grid) {
    if (SymbolSlots* cell = wrap()) {
        // Row 0 comes in first and so ends up lowest of the three. Cells that return after the
        // last row get fillers.
        if (placedRows_ < kRowCount) {
            cell->setDisplay(grid[placedRows_][index_]);
            cellByRow_[placedRows_++] = cell;
        } else {
            cell->setDisplay(randomSymbol());
        }
    }
    fall(kStoppingSpeed * winHeight());
}

bool Reel::readyToSettle() const {
    // At 0.26 above the base the row 0 cell has one cell left beneath it, at 0.09; the next, at
    // -0.08, has already gone to the top. Row 0 thus settles at place 1, with a filler below the
    // three rows and one above.
    return placedRows_ == kRowCount && cell(0).position().y < baseY_ + kSettlingHeight * winHeight();
}

void Reel::bumSymbolEnd() {
    playSound("Slots_baraban.wav");
    for (std::size_t place = 0; place < kCells; ++place) {
        SymbolSlots& cell = *cells_[(lowest_ + place) % kCells];
        // Positions are set afresh from the place in the ring, which removes the unevenness left
        // by frame steps and rounding.
        const Vec2 start{cell.position().x, static_cast<float>(place + 1) * cellHeight_};
        cell.setPosition(start);
        cell.setVisible(true);
        cell.run(moveTo(kBumpSeconds, start + Vec2{0, std::trunc(baseY_)}));
    }
}

void Reel::afterBump(Action action) {
    // The last cell is the last to move within a frame, so every cell has arrived by then.
    cells_.back()->run(sequence(delay(kBumpSeconds), std::move(action)));
}

SymbolSlots* Reel::wrap() {
    SymbolSlots& cell = *cells_[lowest_];
    if (cell.position().y > baseY_)
        return nullptr;
    // The cell before the lowest in the ring is the highest: for lowest_ 0 that is index 4.
    const SymbolSlots& highest = *cells_[(lowest_ + kCells - 1) % kCells];
    cell.setPosition({cell.position().x, std::trunc(highest.position().y + cellHeight_)});
    lowest_ = (lowest_ + 1) % kCells;
    return &cell;
}

void Reel::fall(float distance) {
    for (const Handle<SymbolSlots>& cell : cells_) {
        cell->setPosition(cell->position() - Vec2{0, distance});
        // The lowest place lies wholly behind the cabinet's picture.
        cell->setVisible(cell->position().y > baseY_ + cellHeight_);
    }
}

} // namespace slots
