// The lobby's schedule of promos. Each arming lets at most one pending advert out.
#pragma once

#include "foundation/LobbyTables.h"

#include <deque>
#include <optional>
#include <vector>

namespace slots {

class AdvertQueue {
public:
    void setSchedule(const std::vector<Advert>& schedule);
    /// Makes the adverts of this trigger type the only pending ones, and arms the queue.
    void trigger(int type);

    void arm() { armed_ = true; }
    [[nodiscard]] bool armed() const { return armed_; }
    /// If the queue is armed, disarms it and gives the id of the first pending advert.
    [[nodiscard]] std::optional<int> takeNext();

private:
    std::vector<Advert> schedule_;
    std::deque<int> pendingIds_;
    bool armed_ = false;
};

} // namespace slots
