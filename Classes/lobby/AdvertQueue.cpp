#include "lobby/AdvertQueue.h"

#include <algorithm>
#include <utility>

namespace slots {

void AdvertQueue::setSchedule(const std::vector<int>& ids, const std::vector<int>& types) {
    schedule_.clear();
    for (std::size_t i = 0; i < std::min(ids.size(), types.size()); ++i)
        schedule_.push_back({.id = ids[i], .type = types[i], .pending = false});
}

void AdvertQueue::trigger(int type) {
    for (Entry& advert : schedule_)
        advert.pending = advert.type == type;
    arm();
}

std::optional<int> AdvertQueue::takeNext() {
    if (!std::exchange(armed_, false))
        return std::nullopt;
    const auto next = std::ranges::find_if(schedule_, &Entry::pending);
    if (next == schedule_.end())
        return std::nullopt;
    next->pending = false;
    return next->id;
}

} // namespace slots
