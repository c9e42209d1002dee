/*
 * Adds points to the total, saturating instead of overflowing, until tier 4 is reached.
 */
#include "lobby/StatusManager.h"

#include "foundation/TextTools.h"

namespace slots {

void StatusManager::plus_status(int points) {
    if (get_Level_status() >= Table::kLastListed)
        return;
    createStatus(saturatedInt(std::int64_t{points_} + points));
}

} // namespace slots
