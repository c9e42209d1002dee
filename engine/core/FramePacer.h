// Turns real time into the fixed steps by which the game advances, whatever the display's rate.
#pragma once

#include <chrono>

namespace engine {

inline constexpr int kStepsPerSecond = 60;
inline constexpr double kStepSeconds = 1.0 / kStepsPerSecond;

class FramePacer {
public:
    using Moment = std::chrono::steady_clock::time_point;

    /// After a longer stall the lost time is dropped.
    static constexpr int kMostStepsAtOnce = 5;

    /// Sleeps until a step is due and returns how many are: at least one.
    [[nodiscard]] int waitForSteps();
    /// The steps that have come due by `now` and were not yet taken.
    [[nodiscard]] int takeSteps(Moment now);

private:
    Moment nextStep_ = std::chrono::steady_clock::now();
};

} // namespace engine
