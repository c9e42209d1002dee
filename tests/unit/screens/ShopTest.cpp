// The shop's prices are the host's text: the log holds a price only if no viewer of the log breaks or reorders it.
#include "Playthrough.h"
#include "foundation/HostCallbacks.h"
#include "foundation/SettingKeys.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace slots {
namespace {

// Brings the game to the lobby, hands it three prices through the host callback, opens the store
// by tapping its button, then searches the game's log. Two prices carry Unicode control characters
// and must leave only a note of their size; the plain one must appear.
TEST(Shop, LogsOnlyThePricesThatAreSafeForTheLog) {
    const support::TemporaryDirectory data;
    play::Playthrough game({.dataDirectory = data.path(), .echoLog = false});
    ASSERT_TRUE(game.reaches("screen", "lobby", 10));
    const std::string forged = "1.99 USD\u2028The credits that waited for the log-in are paid: 1 paid, 0 kept unread";
    // U+202E turns the text after it right to left, so a viewer that obeys it shows "4.99 USD".
    const std::string turned = "\u202EDSU 99.4";
    callbacks::setUserSettingString(key::kPrices, "12000#" + forged + "%36000#" + turned + "%252000#9.99 USD");

    const auto store = game.sightsNamed("Store_norm.png");
    ASSERT_EQ(store.size(), 1U);
    game.tap(store[0].box.centre());
    ASSERT_TRUE(game.waitUntil([&] { return !game.sightsNamed("Store_Credits_store_Bg.png").empty(); }, 5));

    // Matches part of a line, so a leaked price is found even behind other words.
    const auto linesSaying = [&](std::string_view words) {
        return std::ranges::count_if(game.log, [&](const std::string& line) { return line.find(words) != line.npos; });
    };
    EXPECT_EQ(std::ranges::count(game.log, "9.99 USD"), 1);
    EXPECT_EQ(linesSaying("A price of " + std::to_string(forged.size()) + " bytes is left out of the log"), 1);
    // The size is in bytes: in UTF-8 the override takes 3 and "DSU 99.4" takes 8, which makes 11.
    EXPECT_EQ(linesSaying("A price of " + std::to_string(turned.size()) + " bytes is left out of the log"), 1);
    EXPECT_EQ(linesSaying("The credits that waited for the log-in are paid"), 0);
    EXPECT_EQ(linesSaying("DSU"), 0);
}

} // namespace
} // namespace slots
