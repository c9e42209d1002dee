// The rules of the lobby's jackpot figure. It is decoration: it grows, and nothing pays it out.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace slots::jackpot {

/// A time of the year, in UTC.
struct Moment {
    int day = 0;
    int hour = 0;
    int minute = 0;
};

[[nodiscard]] Moment momentOf(std::time_t time);
/// What the figure gained while the player was away. Only the coarsest unit that differs counts.
[[nodiscard]] std::int64_t offlineGrowth(Moment previous, Moment now);
/// The stored figure with its growth, or nothing when a fresh one must be drawn.
[[nodiscard]] std::optional<std::int64_t> resumedValue(int stored, std::int64_t growth);
[[nodiscard]] std::int64_t freshValue(std::uint32_t draw);
/// One second's gain.
[[nodiscard]] std::int64_t step(std::uint32_t draw);
/// "19.037.120", for a positive value.
[[nodiscard]] std::string groupedText(std::int64_t value);

} // namespace slots::jackpot
