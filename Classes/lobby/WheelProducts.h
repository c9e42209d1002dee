// The three wheel spins that can be bought.
#pragma once

#include "foundation/ParseManager.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace slots {

struct WheelProduct {
    std::string_view id;
    int multiplier;
    SaveType saveType;
    std::string_view buttonFrame;
};

/// From left to right in the wheel's window.
inline constexpr std::array<WheelProduct, 3> kWheelProducts{{
    {"silver_wheel", 10, SaveType::SilverWheel, "circle_SilverSpin.png"},
    {"gold_wheel", 50, SaveType::GoldWheel, "circle_GoldSpin.png"},
    {"platinum_wheel", 250, SaveType::PlatinumWheel, "circle_PlatinumSpin.png"},
}};

/// The product whose `field` has this value, or null.
template <typename Field>
[[nodiscard]] const WheelProduct* findWheelProduct(Field WheelProduct::*field,
                                                   const std::type_identity_t<Field>& value) {
    const auto found = std::ranges::find(kWheelProducts, value, field);
    return found == kWheelProducts.end() ? nullptr : &*found;
}

} // namespace slots
