// The lobby and economy tables, parsed once at log-in from the settings whose keys begin with "ALL_".
#pragma once

#include "foundation/Coins.h"
#include "foundation/Configuration.h"

#include <string>
#include <vector>

namespace slots {

/// The carousel has no room for more.
inline constexpr int kMostPlaces = 18;
inline constexpr int kLongestSchedule = 1'000'000;
/// The unlock level of a place that is never playable.
inline constexpr int kNeverUnlocked = 777777;

struct LobbyPlace {
    /// Not necessarily a machine that exists: see `isMachine`.
    int machine = 0;
    int unlockLevel = 0;

    bool operator==(const LobbyPlace&) const = default;
};

struct LadderBet {
    Coins bet;
    int unlockLevel = 0;

    bool operator==(const LadderBet&) const = default;
};

struct Advert {
    int id = 0;
    int triggerType = 0;

    bool operator==(const Advert&) const = default;
};

struct Product {
    std::string id;
    Coins coins;
    int statusPoints = 0;
    std::string price;

    bool operator==(const Product&) const = default;
};

struct LobbyTables {
    /// In the carousel's order; from 1 to `kMostPlaces` of them.
    std::vector<LobbyPlace> places;
    /// The strip set, 0 or 1, of each spin in turn. Never empty.
    std::vector<int> schedule;
    /// Never empty, and every bet is at least 1.
    std::vector<LadderBet> betLadder;
    std::vector<Advert> adverts;
    std::vector<Product> products;

    bool operator==(const LobbyTables&) const = default;
};

/// A table that breaks its limits is reported to `onRefused`, and its first-run value takes its place.
[[nodiscard]] LobbyTables parseLobbyTables(const SettingReader& read,
                                           const std::function<void(const RefusedSetting&)>& onRefused);
[[nodiscard]] LobbyTables firstRunLobbyTables();

} // namespace slots
