/*
 * Feeds the pacer made-up points in time, so nothing waits for a real clock, and counts the steps
 * it hands back.
 */
#include "core/FramePacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, TakesSixtyStepsASecondOnAnyDisplay) {
    for (const int rate : {24, 30, 60, 75, 144, 240}) {
        FramePacer pacer;
        const auto start = std::chrono::steady_clock::now();
        (void)pacer.takeSteps(start);
        int steps = 0;
        // Ten seconds at sixty steps a second make 600, and rounding may move one step past the
        // end.
        for (int refresh = 1; refresh <= 10 * rate; ++refresh)
            steps += pacer.takeSteps(start + refresh * std::chrono::nanoseconds(1s) / rate);
        EXPECT_NEAR(steps, 600, 1) << rate << " Hz";
    }
}

TEST(FramePacer, DropsTheTimeLostInAStall) {
    FramePacer pacer;
    const auto later = std::chrono::steady_clock::now() + 1h;
    EXPECT_EQ(pacer.takeSteps(later), FramePacer::kMostStepsAtOnce);
    EXPECT_EQ(pacer.takeSteps(later), 0);
    // A sixtieth of a second, cut to whole nanoseconds, still earns its step.
    EXPECT_EQ(pacer.takeSteps(later + 16666666ns), 1);
}

} // namespace
} // namespace engine
