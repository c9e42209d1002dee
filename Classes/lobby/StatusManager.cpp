#include "lobby/StatusManager.h"

#include <cstdint>
#include <limits>

namespace slots {

void StatusManager::plus_status(int points) {
    if (get_Level_status() >= Table::kLastListed)
        return;
    using Limits = std::numeric_limits<int>;
    const std::int64_t sum = std::int64_t{points_} + points;
    createStatus(static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max())));
}

} // namespace slots
