// The player record, and its text: "balance,level,experience,boost counters".
#pragma once

#include "foundation/Coins.h"

#include <string>
#include <string_view>

namespace slots {

struct UserData {
    Coins balance;
    int level = 1;
    /// Gathered within the level.
    Coins experience;
    /// The counters as `BoostCharms::setData` reads them.
    std::string boosts;

    bool operator==(const UserData&) const = default;
};

/// A missing field takes its first-run value, and one below its range reads as the lowest that is possible.
[[nodiscard]] UserData parseUserData(std::string_view record);

} // namespace slots
