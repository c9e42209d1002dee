// The three tools that machine 3's box game collects from one game to the next, and their stored text.
#pragma once

#include "foundation/Coins.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace slots {

inline constexpr int kCollectedTools = 3;
inline constexpr int kFindsPerCollection = 5;

struct ToolCollection {
    int count = 0;
    /// What it will pay, at the total bets of the games in which its tools were found.
    Coins value;
};

/// The key's, the sledgehammer's and the saw's.
using ToolCollections = std::array<ToolCollection, kCollectedTools>;

/// Reads "count,value/count,value/count,value". Any other form is refused, and so is a count or value out of range.
[[nodiscard]] std::optional<ToolCollections> parseToolCollections(std::string_view text);
[[nodiscard]] std::string toolCollectionsText(const ToolCollections& collections);

/// Counts a find of tool 0, 1 or 2, which is worth two, three or four total bets.
void addFind(ToolCollections& collections, int tool, Coins totalBet);

} // namespace slots
