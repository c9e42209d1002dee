/*
 * Checks how the shop's texts are read: lists split at # become four offers, and price records
 * split at % are searched for an item.
 */
#include "lobby/ShopRules.h"

#include "core/Log.h"

#include <gmock/gmock.h>

namespace slots {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(ShopRules, OnlyTheFirstFourItemsCount) {
    // The empty field between b and c is skipped, x reads as 0 and 7% as 7.
    EXPECT_EQ(parseShopOffers("a#b##c#d#e", "5#0#x#7%#9"), (ShopOffers{{{"a", 5}, {"b", 0}, {"c", 0}, {"d", 7}}}));
}

TEST(ShopRules, AShortListFallsBackToItsFirstRunValueAndIsLogged) {
    std::vector<std::string> log;
    const engine::LogRedirect redirect([&](std::string_view line) { log.emplace_back(line); });

    EXPECT_EQ(parseShopOffers("a#b#c", "1#2#3#4"),
              (ShopOffers{{{"12000", 1}, {"36000", 2}, {"252000", 3}, {"2400000", 4}}}));
    // Only the list that is short falls back, so a to d stay.
    EXPECT_EQ(parseShopOffers("a#b#c#d", ""), (ShopOffers{{{"a", 50}, {"b", 60}, {"c", 110}, {"d", 200}}}));
    EXPECT_THAT(log, ElementsAre(HasSubstr("SHOP_inap"), HasSubstr("SHOP_free")));
}

TEST(ShopRules, APriceIsThatOfTheFirstCompleteRecord) {
    // 120 must not match 12, and a record with an empty price is passed over.
    const struct {
        const char* records;
        const char* price;
    } cases[] = {
        {"", "0"},   {"120#1 USD", "0"},          {"1#2 USD%%12#4.99 USD%12#5 USD", "4.99 USD"},
        {"12", "0"}, {"12#%#%12#3 USD", "3 USD"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(findPrice(each.records, "12"), each.price) << each.records;
}

} // namespace
} // namespace slots
