/*
 * Picks the adverts of one trigger type out of the schedule and queues their ids; a new schedule
 * empties the queue but leaves the arming as it was.
 */
#include "lobby/AdvertQueue.h"

#include <utility>

namespace slots {

void AdvertQueue::setSchedule(const std::vector<Advert>& schedule) {
    schedule_ = schedule;
    pendingIds_.clear();
}

void AdvertQueue::trigger(int type) {
    pendingIds_.clear();
    for (const Advert& advert : schedule_) {
        if (advert.triggerType == type)
            pendingIds_.push_back(advert.id);
    }
    arm();
}

std::optional<int> AdvertQueue::takeNext() {
    // Disarms even when nothing is pending.
    if (!std::exchange(armed_, false) || pendingIds_.empty())
        return std::nullopt;
    const int id = pendingIds_.front();
    pendingIds_.pop_front();
    return id;
}

} // namespace slots
