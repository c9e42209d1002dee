// The lobby's schedule of promos. Each arming lets at most one pending advert out.
#pragma once

#include <optional>
#include <vector>

namespace slots {

class AdvertQueue {
public:
    /// An id without a trigger type is left out.
    void setSchedule(const std::vector<int>& ids, const std::vector<int>& types);
    /// Makes the adverts of this trigger type the only pending ones, and arms the queue.
    void trigger(int type);

    void arm() { armed_ = true; }
    [[nodiscard]] bool armed() const { return armed_; }
    /// If the queue is armed, disarms it and gives the id of the first pending advert.
    [[nodiscard]] std::optional<int> takeNext();

private:
    struct Entry {
        int id;
        int type;
        bool pending;
    };

    std::vector<Entry> schedule_;
    bool armed_ = false;
};

} // namespace slots
