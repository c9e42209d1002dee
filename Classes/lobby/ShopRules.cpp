/*
 * Turns the stored texts into shop rows and prices. Each list falls back by itself, so stored ids
 * can be paired with first-run percentages.
 */
#include "lobby/ShopRules.h"

#include "core/Log.h"
#include "foundation/SettingKeys.h"
#include "foundation/StartSettingsGame.h"
#include "foundation/TextTools.h"

namespace slots {
namespace {

std::vector<std::string> rowsOf(std::string_view list, const char* settingKey) {
    auto items = splitString(list, "#");
    // Items beyond the fourth are ignored. Fewer would make at(row) throw in parseShopOffers.
    if (items.size() >= kShopRows)
        return items;
    engine::logLine("%s has too few items: the first-run list is used", settingKey);
    return splitString(firstRunValue(settingKey), "#");
}

} // namespace

ShopOffers parseShopOffers(std::string_view productIds, std::string_view bonusPercents) {
    const auto ids = rowsOf(productIds, key::kShopProducts);
    const auto percents = rowsOf(bonusPercents, key::kShopBonuses);
    ShopOffers offers;
    for (std::size_t row = 0; row < kShopRows; ++row)
        offers.at(row) = {ids.at(row), toInt(percents.at(row))};
    return offers;
}

// The first matching record wins, and one without a price is skipped: in "a#1.99%b#4.99" the
// product b gives "4.99".
std::string findPrice(std::string_view records, std::string_view productId) {
    for (const std::string& record : splitString(records, "%")) {
        const auto pieces = splitString(record, "#");
        if (pieces.size() >= 2 && pieces[0] == productId)
            return pieces[1];
    }
    return "0";
}

} // namespace slots
