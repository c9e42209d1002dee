/*
 * Turns the text settings into the lobby tables, with one parser for each table. A parser either
 * returns a complete table or throws RefusedSetting, and it takes its reader as an argument so
 * that the same code can run on the stored values and on the first-run ones. parseLobbyTables uses
 * this to replace a refused table alone, leaving the others as stored.
 */
#include "foundation/LobbyTables.h"

#include "foundation/SettingKeys.h"
#include "foundation/StartSettingsGame.h"
#include "foundation/TextTools.h"

#include <algorithm>

namespace slots {
namespace {

std::vector<LobbyPlace> parsePlaces(const SettingReader& read) {
    const int count = Setting(key::kPlaceCount, read).integer(1);
    const auto machines = Setting(key::kPlaceMachines, read).first(count, "#");
    const auto levels = Setting(key::kPlaceLevels, read).first(count, "#");

    // Both lists are read for the full count, but only the first places are kept: a count of 20
    // gives 18 places.
    std::vector<LobbyPlace> places(std::min(count, kMostPlaces));
    for (std::size_t place = 0; place < places.size(); ++place)
        places[place] = {machines[place].integer(), levels[place].integer()};
    return places;
}

/// "set,count/set,count..."
std::vector<int> parseSchedule(const SettingReader& read) {
    const Setting setting(key::kSchedule, read);
    std::vector<int> schedule;
    for (const Setting& item : setting.split("/")) {
        const auto fields = item.first(2, ",");
        // The limit holds for all runs together: after "0,999990" the next run has room for only
        // 10 more spins.
        const int room = kLongestSchedule - static_cast<int>(schedule.size());
        const int stripSet = fields[0].integer(0, 1);
        // "0,3/1,2" becomes 0, 0, 0, 1, 1.
        schedule.insert(schedule.end(), fields[1].integer(0, room), stripSet);
    }
    // Checked at the end because a count of 0 is allowed, so even a list with items can produce no
    // spins.
    setting.require(!schedule.empty());
    return schedule;
}

/// "bet#level,bet#level..."
std::vector<LadderBet> parseBetLadder(const SettingReader& read) {
    std::vector<LadderBet> ladder;
    for (const Setting& item : Setting(key::kBetLadder, read).split(",", 1)) {
        const auto fields = item.first(2, "#");
        ladder.push_back({fields[0].bet(), fields[1].integer()});
    }
    return ladder;
}

/// "id#id...%type#type...", or nothing.
std::vector<Advert> parseAdverts(const SettingReader& read) {
    const Setting setting(key::kAdverts, read);
    // No adverts is a valid setting, so it returns before the two lists are asked for.
    if (setting.split("%").empty())
        return {};
    const auto lists = setting.first(2, "%");
    const auto ids = lists[0].split("#");
    // Takes as many types as there are ids, which lets the loop below use one index for both.
    const auto types = lists[1].first(ids.size(), "#");

    std::vector<Advert> adverts(ids.size());
    for (std::size_t advert = 0; advert < adverts.size(); ++advert)
        adverts[advert] = {ids[advert].integer(), types[advert].integer()};
    return adverts;
}

/// "id#coins#points#price%...", where all but the id may be left out.
std::vector<Product> parseProducts(const SettingReader& read) {
    std::vector<Product> products;
    for (const Setting& record : Setting(key::kProducts, read).split("%")) {
        const auto fields = record.split("#", 1);
        // Fields that were left out read as empty text: "p1#500" has an id and coins, but empty
        // points and price.
        const auto field = [&fields](std::size_t index) { return index < fields.size() ? fields[index].text() : ""; };
        products.push_back({field(0), toInt64(field(1)), toInt(field(2)), field(3)});
        // A negative amount of coins refuses the whole table, not just this product.
        record.require(products.back().coins >= 0);
    }
    return products;
}

} // namespace

LobbyTables parseLobbyTables(const SettingReader& read, const std::function<void(const RefusedSetting&)>& onRefused) {
    // The second parse stands outside the try block, so a refusal of the first-run value itself is
    // not caught here but reaches the caller.
    const auto storedOrFirstRun = [&](auto parse) {
        try {
            return parse(read);
        } catch (const RefusedSetting& refused) {
            onRefused(refused);
            return parse(firstRunValue);
        }
    };
    return {
        .places = storedOrFirstRun(parsePlaces),
        .schedule = storedOrFirstRun(parseSchedule),
        .betLadder = storedOrFirstRun(parseBetLadder),
        .adverts = storedOrFirstRun(parseAdverts),
        .products = storedOrFirstRun(parseProducts),
    };
}

LobbyTables firstRunLobbyTables() {
    // There is nothing further to fall back on, so the handler throws, which ends the parsing
    // before a second attempt.
    return parseLobbyTables(firstRunValue, [](const RefusedSetting& refused) { throw refused; });
}

} // namespace slots
