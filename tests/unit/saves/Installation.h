// The real game on a data folder, as the tests of its saves start it again and again.
#pragma once

#include "Playthrough.h"
#include "foundation/HostCallbacks.h"
#include "foundation/SettingKeys.h"
#include "resources/PropertyList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace slots {

inline constexpr const char* kSettingsFile = "gameSettings.plist";

/// Enough for every draw of a log-in, so that a bought wheel stops at its first sector.
inline constexpr int kScriptedDraws = 1000;

/// A game whose host answers only what a script of a test would, and whose log-in waits for it.
class Installation {
public:
    explicit Installation(const std::string& data)
        : game_({.dataDirectory = data, .manualHost = true, .echoLog = false}) {
        game_.wait(4);
    }

    void logIn() {
        game_.random().arc4Queue.assign(kScriptedDraws, 0);
        callbacks::openGameParseId();
        if (!game_.reaches("screen", "lobby", 10))
            throw std::runtime_error("the log-in does not end");
        game_.wait(1);
    }

    [[nodiscard]] std::string saved(std::string_view key) const { return game_.savedValue(key); }
    /// What the game holds now, saved or not.
    [[nodiscard]] std::string state(std::string_view key) const { return game_.stateValue(key); }
    [[nodiscard]] long linesSaying(std::string_view words) const {
        return std::ranges::count_if(game_.log, [&](const auto& line) { return line.find(words) != line.npos; });
    }

private:
    play::Playthrough game_;
};

/// Sets one value in a settings file that no game has open, as a host or a player could have left it.
inline void plantSetting(const std::string& data, std::string_view key, std::string value) {
    auto settings = engine::readPropertyList(data + kSettingsFile).value();
    settings.set(key, std::move(value));
    if (!engine::replaceFile(data + kSettingsFile, engine::formatPropertyList(settings)))
        throw std::runtime_error("cannot plant a setting");
}

/// The names in a folder, in no order.
inline std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    return names;
}

/// A player of 777,777 coins, and with the credits that wait in the file for the log-in paid: a pack of 12,000 coins
/// and an offer wall of 250.
inline constexpr const char* kWaitingPlayer = "777777,1,0,0.0.0.0.0.0.0.0";
inline constexpr const char* kPaidPlayer = "790027,1,0,0.0.0.0.0.0.0.0";

/// Leaves that player in the settings file of the data folder, with the two credits waiting.
inline void leaveWaitingPlayer(const std::string& data) {
    {
        const Installation first(data);
        callbacks::completeBuyInApp("12000");
        callbacks::completeOfferWall(250);
    }
    plantSetting(data, key::kUserData, kWaitingPlayer);
}

/// The game has paid each credit that waited once, and saved it.
inline void expectPaidOnce(const Installation& game) {
    EXPECT_EQ(game.saved(key::kUserData), kPaidPlayer);
    EXPECT_EQ(game.saved(key::kStatusPoints), "15");
    EXPECT_EQ(game.saved(key::kHasBought), "1");
    EXPECT_EQ(game.saved(key::kHeldCredits), "");
}

} // namespace slots
