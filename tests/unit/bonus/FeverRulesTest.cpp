/*
 * Feeds scripted random values to the fever bonus's drawing functions, and checks that its cells
 * form a ring.
 */
#include "bonus/FeverRules.h"

#include <gmock/gmock.h>

#include <vector>

namespace slots::fever {
namespace {

/// Hands out these values, and throws if more are drawn.
Draw drawing(std::vector<std::uint32_t> values) {
    // at() throws when the code under test draws too often.
    return [values = std::move(values), next = std::size_t{0}]() mutable { return values.at(next++); };
}

TEST(FeverRules, TheChanceDecidesBetweenASymbolAndAnExit) {
    struct Case {
        int chance;
        std::vector<std::uint32_t> draws;
        int steps;
    };
    // A first draw below the chance picks a symbol: 39 is under 40, and draw 1 gives 52 + 1 = 53.
    // At 40 an exit is picked, and exit 1 gives 59.
    const Case cases[] = {
        {40, {39, 1}, 53},
        {40, {39, 25}, 77},
        {40, {40, 1}, 59},
        {40, {99, 3}, 72},
        // Every corner is drawn again, and so is a full third lap.
        {40, {0, 0, 7, 13, 20, 26, 2}, 54},
        {0, {0, 2}, 65},
        {-5, {0, 0}, 52},
        {100, {99, 4}, 56},
    };
    for (const Case& each : cases)
        EXPECT_EQ(drawSteps(each.chance, drawing(each.draws)), each.steps);
}

TEST(FeverRules, AllThreeReelsAreDrawnAgainWhileAnyTwoAgree) {
    // The results fit remainders by 7: 8 becomes 1 and matches its neighbour, and 0xffffffff
    // becomes 3.
    EXPECT_THAT(drawReels(drawing({1, 8, 2, 3, 4, 3, 5, 6, 6, 0xffffffff, 0, 6})), testing::ElementsAre(3, 0, 6));
}

TEST(FeverRules, TheCellsFormAClosedRingWithTheExitsAtItsCorners) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        const GridPlace place = placeOfCell(cell);
        const GridPlace next = placeOfCell((cell + 1) % kCellCount);
        EXPECT_EQ(std::abs(next.column - place.column) + std::abs(next.row - place.row), 1) << cell;
        // A remainder of 0 means the first or last column, and likewise for rows.
        const bool corner = place.column % kTopRight.column == 0 && place.row % kTopRight.row == 0;
        EXPECT_EQ(symbol_id.at(cell) == kExit, corner) << cell;
    }
}

} // namespace
} // namespace slots::fever
