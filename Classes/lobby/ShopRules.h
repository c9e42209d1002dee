// Reading the shop's stored lists: which packs it offers, and at what price.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace slots {

inline constexpr std::size_t kShopRows = 4;

struct ShopOffer {
    std::string productId;
    /// Only shown: it is no part of what is credited.
    int bonusPercent = 0;

    bool operator==(const ShopOffer&) const = default;
};

/// From the lowest row up.
using ShopOffers = std::array<ShopOffer, kShopRows>;

/// Both lists are joined by "#". One that is too short is logged, and its first-run value takes its place.
[[nodiscard]] ShopOffers parseShopOffers(std::string_view productIds, std::string_view bonusPercents);
/// `records` are of the form id#price, joined by "%". A product without a price reads "0".
[[nodiscard]] std::string findPrice(std::string_view records, std::string_view productId);

} // namespace slots
