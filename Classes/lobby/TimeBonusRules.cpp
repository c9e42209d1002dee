/*
 * Works out how much of the bonus period is left and formats it as a countdown.
 */
#include "lobby/TimeBonusRules.h"

#include <algorithm>
#include <limits>

namespace slots::time_bonus {

int secondsLeft(double lastCollect, double now) {
    // 600 seconds after a collection 6600 remain; the clamp turns an overdue, negative remainder
    // into 0 and keeps the cast within the range of int.
    const double remaining = kPeriodSeconds - (now - lastCollect);
    return static_cast<int>(std::clamp<double>(remaining, 0, std::numeric_limits<int>::max()));
}

std::string countdownText(int seconds) {
    constexpr int kMinute = 60;
    constexpr int kHour = 60 * kMinute;
    constexpr int kDay = 24 * kHour;
    return std::to_string(seconds % kDay / kHour) + ':' + std::to_string(seconds % kHour / kMinute) + ':' +
           std::to_string(seconds % kMinute);
}

} // namespace slots::time_bonus
