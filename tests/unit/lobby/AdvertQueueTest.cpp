/*
 * Checks that a trigger arms the queue and replaces what was waiting, so advert 9 is lost once
 * trigger 1 follows trigger 2. Each take disarms the queue, even one that finds it empty.
 */
#include "lobby/AdvertQueue.h"

#include <gtest/gtest.h>

namespace slots {
namespace {

TEST(AdvertQueue, EachArmingLetsOutOneAdvertOfTheLastTrigger) {
    AdvertQueue queue;
    queue.setSchedule({{7, 2}, {8, 1}, {9, 2}});
    queue.trigger(2);
    EXPECT_EQ(queue.takeNext(), 7);
    EXPECT_EQ(queue.takeNext(), std::nullopt);
    queue.arm();
    EXPECT_EQ(queue.takeNext(), 9);

    queue.trigger(2);
    queue.trigger(1);
    EXPECT_EQ(queue.takeNext(), 8);
    queue.arm();
    EXPECT_EQ(queue.takeNext(), std::nullopt);
    EXPECT_FALSE(queue.armed());
}

} // namespace
} // namespace slots
