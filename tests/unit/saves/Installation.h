// The real game on a data folder, as the tests of its saves start it again and again.
#pragma once

#include "Playthrough.h"
#include "foundation/HostCallbacks.h"
#include "resources/PropertyList.h"

#include <algorithm>
#include <stdexcept>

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

} // namespace slots
