/*
 * Holds the arithmetic of the fever game without any state: randomness comes in through `draw`,
 * and cells are numbered clockwise from the top-left corner.
 */
#include "bonus/FeverRules.h"

#include <algorithm>

namespace slots::fever {
namespace {

constexpr int kTwoLaps = 2 * kCellCount;
/// The cells of the corners, clockwise from the top-left one.
constexpr std::array kCorners{0, 7, 13, 20};

int below(int count, const Draw& draw) {
    return static_cast<int>(draw() % static_cast<std::uint32_t>(count));
}

} // namespace

int drawSteps(int offExitChance, const Draw& draw) {
    // With a chance of 30, draws of 0 to 29 go on to a symbol and the other 70 to a corner, such
    // as 52 + 13 = 65 steps for cell 13.
    if (below(100, draw) >= offExitChance)
        return kTwoLaps + kCorners.at(below(kCorners.size(), draw));
    int steps = 0;
    do {
        // The range includes a full third lap, 78 steps, which is cell 0 again and is redrawn like
        // the other exits.
        steps = kTwoLaps + below(kCellCount + 1, draw);
    } while (symbol_id.at(steps % kCellCount) == kExit);
    return steps;
}

ReelResults drawReels(const Draw& draw) {
    ReelResults results{};
    do {
        std::ranges::generate(results, [&draw] { return below(kSymbolCount, draw); });
    } while (results[0] == results[1] || results[0] == results[2] || results[1] == results[2]);
    return results;
}

float secondsToNextStep(int stepsLeft) {
    constexpr int kSlowSteps = 5;
    // The waits grow from 0.1 s with five steps left to 0.82 s with one.
    return stepsLeft > kSlowSteps ? 0.045f : 1 - 0.18f * static_cast<float>(stepsLeft);
}

std::optional<int> reelShowing(int symbol, const ReelResults& results) {
    for (int reel = 0; reel < kReels; ++reel) {
        if (results.at(reel) == symbol)
            return reel;
    }
    return std::nullopt;
}

GridPlace placeOfCell(int cell) {
    // Cell 7 gives (7, 6), cell 13 (7, 0), cell 20 (0, 0) and cell 25 (0, 5).
    if (cell < kCorners[1])
        return {cell, kTopRight.row};
    if (cell < kCorners[2])
        return {kTopRight.column, kCorners[2] - cell};
    if (cell < kCorners[3])
        return {kCorners[3] - cell, 0};
    return {0, cell - kCorners[3]};
}

} // namespace slots::fever
