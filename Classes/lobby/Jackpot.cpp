/*
 * Pure functions that carry the figure from one lobby to the next. The time away gives a growth,
 * `resumedValue` accepts or refuses the stored figure with it, and `freshValue` serves after a
 * refusal; `step` then raises the figure and `groupedText` prints it.
 */
#include "lobby/Jackpot.h"

#include <algorithm>
#include <limits>

namespace slots::jackpot {
namespace {

struct Range {
    std::uint32_t low;
    std::uint32_t high;

    // Both ends can be drawn: for `kStep` the divisor is 9901, so a draw of 9900 gives 10,000 and
    // 9901 gives 100 again.
    [[nodiscard]] constexpr std::int64_t pick(std::uint32_t draw) const { return low + draw % (high - low + 1); }
};

constexpr Range kStart{19'037'120, 1'073'741'823};
constexpr Range kStep{100, 10'000};

constexpr std::int64_t kGrowthPerDay = 600'000;
constexpr std::int64_t kGrowthPerHour = 30'371;
constexpr std::int64_t kGrowthPerMinute = 5'372;
/// A growth this large is dropped whole.
constexpr std::int64_t kImplausibleGrowth = 60'000'000;

std::int64_t unitsPassed(int previous, int now) {
    // A unit that went backwards, such as the day after New Year, counts as no gain.
    return std::max<std::int64_t>(std::int64_t{now} - previous, 0);
}

} // namespace

Moment momentOf(std::time_t time) {
    std::tm utc{};
    gmtime_r(&time, &utc);
    return {.day = utc.tm_yday, .hour = utc.tm_hour, .minute = utc.tm_min};
}

std::int64_t offlineGrowth(Moment previous, Moment now) {
    if (now.day != previous.day)
        return unitsPassed(previous.day, now.day) * kGrowthPerDay;
    if (now.hour != previous.hour)
        return unitsPassed(previous.hour, now.hour) * kGrowthPerHour;
    return unitsPassed(previous.minute, now.minute) * kGrowthPerMinute;
}

std::optional<std::int64_t> resumedValue(int stored, std::int64_t growth) {
    // 99 days add 59,400,000; 100 days reach the limit and add nothing.
    const std::int64_t value = stored + (growth < kImplausibleGrowth ? growth : 0);
    if (stored == 0 || value < 1 || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return value;
}

std::int64_t freshValue(std::uint32_t draw) {
    return kStart.pick(draw);
}

std::int64_t step(std::uint32_t draw) {
    return kStep.pick(draw);
}

std::string groupedText(std::int64_t value) {
    constexpr std::size_t kGroupLength = 3;
    constexpr int kMostPoints = 3;

    std::string text = std::to_string(value);
    std::size_t ungrouped = text.size();
    // Works from the right, so earlier points never shift the next place: 19037120 gets points at
    // 5 and then 2.
    for (int point = 0; point < kMostPoints && ungrouped > kGroupLength; ++point) {
        ungrouped -= kGroupLength;
        text.insert(ungrouped, 1, '.');
    }
    return text;
}

} // namespace slots::jackpot
