/*
 * Keeps the moment of the next step and counts how many have come due.
 */
#include "core/FramePacer.h"

#include <algorithm>
#include <cstdint>
#include <thread>

namespace engine {
namespace {

constexpr auto kStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / kStepsPerSecond;

} // namespace

int FramePacer::waitForSteps() {
    std::this_thread::sleep_until(nextStep_);
    return takeSteps(std::max(nextStep_, std::chrono::steady_clock::now()));
}

int FramePacer::takeSteps(Moment now) {
    if (now < nextStep_)
        return 0;
    // The step at `nextStep_` itself counts, hence the one: 40 ms past it, 2 whole steps plus 1
    // make 3.
    const std::int64_t due = (now - nextStep_) / kStep + 1;
    // Moves past all due steps, even those the limit below drops.
    nextStep_ += due * kStep;
    return static_cast<int>(std::min<std::int64_t>(due, kMostStepsAtOnce));
}

} // namespace engine
