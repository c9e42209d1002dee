// The arithmetic of the time bonus.
#pragma once

#include <string>

namespace slots::time_bonus {

inline constexpr int kPeriodSeconds = 7200;

/// Whole seconds until the next collection; 0 when it is due.
[[nodiscard]] int secondsLeft(double lastCollect, double now);
/// "1:5:9": no leading zeros, and whole days left out.
[[nodiscard]] std::string countdownText(int seconds);

} // namespace slots::time_bonus
