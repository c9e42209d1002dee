// The fever game's ring, prizes and draws. A light runs round the ring while three small reels spin; the cell that it
// stops on pays if one of the reels shows the same symbol.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace slots::fever {

inline constexpr int kSymbolCount = 7;
inline constexpr int kReels = 3;
inline constexpr int kCellCount = 26;
/// What a corner of the ring holds in place of a symbol. Stopping there uses up an attempt.
inline constexpr int kExit = -1;

/// The symbol of each cell, clockwise from the top-left corner.
// clang-format off
inline constexpr std::array<int, kCellCount> symbol_id{
    kExit, 4, 1, 3, 0, 2, 5,
    kExit, 0, 1, 3, 2, 0,
    kExit, 4, 1, 0, 2, 1, 6,
    kExit, 0, 1, 3, 2, 0};
// clang-format on
/// What each symbol pays, in total bets.
inline constexpr std::array<int, kSymbolCount> kPay{2, 5, 10, 20, 50, 70, 100};

using ReelResults = std::array<int, kReels>;
/// Gives a fresh random value at each call.
using Draw = std::function<std::uint32_t()>;

/// How far the light runs from cell 0: two laps and a part, which misses the exits `offExitChance` times in 100.
[[nodiscard]] int drawSteps(int offExitChance, const Draw& draw);
/// Three different symbols.
[[nodiscard]] ReelResults drawReels(const Draw& draw);
/// The light slows down over its last cells.
[[nodiscard]] float secondsToNextStep(int stepsLeft);
[[nodiscard]] std::optional<int> reelShowing(int symbol, const ReelResults& results);

/// Where a cell lies on the ring's grid, counted from the bottom-left corner.
struct GridPlace {
    int column;
    int row;
};
inline constexpr GridPlace kTopRight{7, 6};
[[nodiscard]] GridPlace placeOfCell(int cell);

} // namespace slots::fever
