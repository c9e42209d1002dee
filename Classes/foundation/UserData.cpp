/*
 * Lays the stored fields over the first-run ones, then converts and clamps the three numbers.
 */
#include "foundation/UserData.h"

#include "foundation/SettingKeys.h"
#include "foundation/StartSettingsGame.h"
#include "foundation/TextTools.h"

#include <algorithm>

namespace slots {

UserData parseUserData(std::string_view record) {
    std::vector<std::string> fields = splitString(firstRunValue(key::kUserData), ",");
    const std::vector<std::string> stored = splitString(record, ",");
    // "500,3" gives balance 500 and level 3, with experience and counters from the first-run
    // record. Fields past the fourth are ignored.
    std::copy_n(stored.begin(), std::min(stored.size(), fields.size()), fields.begin());
    return {
        .balance = std::max<Coins>(toInt64(fields[0]), 0),
        .level = std::max(toInt(fields[1]), 1),
        .experience = std::max<Coins>(toInt64(fields[2]), 0),
        .boosts = fields[3],
    };
}

} // namespace slots
