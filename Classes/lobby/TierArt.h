// The pictures of the VIP tiers from Bronze to Platinum, which the VIP windows and the shop show.
#pragma once

#include "lobby/StatusTierTable.h"

namespace slots {

struct TierArt {
    const char* icon;
    const char* name;
    /// The points that the tier needs; every player has the first.
    const char* requirement;
};

inline constexpr std::array<TierArt, StatusTierTable::kPlatinum + 1> kTierArt{{
    {"Icon_Bronze_Status.png", "Status_Bronze_Txt.png", nullptr},
    {"Icon_Silver_Status.png", "Status_Silver_Txt.png", "Txt_character_silver.png"},
    {"Icon_Gold_Status.png", "Status_Gold_Txt.png", "Txt_character_gold.png"},
    {"Icon_Platinum_Status.png", "Status_Platinum_Txt.png", "Txt_character_platinum.png"},
}};

[[nodiscard]] constexpr const TierArt& tierArt(int tier) {
    return kTierArt.at(static_cast<std::size_t>(tier));
}

} // namespace slots
