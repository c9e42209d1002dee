// The symbols that one spin shows in the reel window.
#pragma once

#include <array>
#include <cstddef>

namespace slots {

inline constexpr std::size_t kReels = 5;
inline constexpr std::size_t kRows = 3;

/// Symbol codes as [row][reel]. Row 0 is the bottom row, reel 0 the leftmost.
using SymbolGrid = std::array<std::array<int, kReels>, kRows>;

} // namespace slots
