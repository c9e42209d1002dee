// monkey: random play on the real game, in episodes of ten minutes that take the machines in turn.
//
//     monkey HOURS [FIRST_SEED]
//
// After every deed the books must balance, and every episode must end in a lobby that answers.
#include "Monkey.h"

#include "foundation/Machines.h"
#include "foundation/TextTools.h"
#include "foundation/UserData.h"
#include "foundation/UserSettings.h"
#include "support/TemporaryDirectory.h"

#include <fstream>
#include <iostream>
#include <map>
#include <utility>

namespace {

using slots::Coins;

constexpr double kEpisodeSeconds = 600;
constexpr int kRewardPerLevel = 800;

/// How many saves there were of each type, which shows what the monkey got to.
using SaveCounts = std::map<int, int>;

/// Keeps books of its own from the game's log, and holds the balance and the saved record against them.
class Auditor {
public:
    Auditor(play::Playthrough& playthrough, SaveCounts& saves)
        : playthrough_(playthrough), saves_(saves),
          books_(slots::parseUserData(slots::UserSettings::shared().getStringForKey(slots::key::kUserData))) {}

    void audit() {
        const int level = static_cast<int>(play::toInteger(playthrough_.stateValue("level")));
        if (level == 0 || (!loggedIn_ && playthrough_.stateValue("screen") == "loading"))
            return;
        loggedIn_ = true;

        bool moved = false;
        for (const std::string& line : std::exchange(playthrough_.log, {})) {
            moved |= enter(line, "GOLD PLUS ", 1) || enter(line, "GOLD MINUS ", -1);
            if (constexpr std::string_view kSave = "Save of type "; line.starts_with(kSave))
                ++saves_[slots::toInt(line.substr(kSave.size()))];
        }
        while (books_.level < level)
            books_.balance += Coins(kRewardPerLevel) * ++books_.level;

        if (books_.balance < 0)
            throw play::Failure("the balance is negative");
        requireBooks("balance");
        if (moved)
            requireBooks("saved");
    }

private:
    bool enter(std::string_view line, std::string_view marker, int sign) {
        const std::size_t at = line.find(marker);
        if (at != std::string_view::npos)
            books_.balance += Coins(slots::toInt64(line.substr(at + marker.size()))) * sign;
        return at != std::string_view::npos;
    }

    void requireBooks(const std::string& key) const {
        if (const std::string actual = playthrough_.stateValue(key); actual != books_.balance.text())
            throw play::Failure(key + " is " + actual + ", but the books say " + books_.balance.text());
    }

    play::Playthrough& playthrough_;
    SaveCounts& saves_;
    slots::UserData books_;
    bool loggedIn_ = false;
};

/// Returns the seconds of game time played.
double playEpisode(std::uint32_t seed, const std::string& scriptFile, SaveCounts& saves) {
    const support::TemporaryDirectory data;
    const int machine = static_cast<int>(seed % slots::kMachineCount) + 1;
    const int width = seed % 2 == 0 ? 1024 : 1366;
    std::ofstream script(scriptFile);
    script << "# options: --seed " << seed << " --size " << width << "x768\n";

    play::Playthrough playthrough({.dataDirectory = data.path(), .width = width, .seed = seed, .echoLog = false});
    stress::Monkey monkey(playthrough, seed, script);
    monkey.setUp(machine);
    Auditor auditor(playthrough, saves);
    while (monkey.secondsPlayed() < kEpisodeSeconds) {
        monkey.act(machine);
        auditor.audit();
    }
    monkey.returnToLobby();
    auditor.audit();
    monkey.order({"expect-nothing-missing"});
    return monkey.secondsPlayed();
}

} // namespace

int main(int count, char** arguments) try {
    if (count < 2) {
        std::cerr << "usage: monkey HOURS [FIRST_SEED]\n";
        return 2;
    }
    const double seconds = std::atof(arguments[1]) * 3600;
    auto seed = static_cast<std::uint32_t>(count > 2 ? slots::toInt(arguments[2]) : 0);

    // The script is written as it is played, so that it is there after a crash too.
    const support::TemporaryDirectory scripts;
    const std::string scriptFile = scripts.path() + "episode.play";
    std::cout << "The episode in progress is written to " << scriptFile << std::endl;

    double played = 0;
    SaveCounts saves;
    try {
        for (; played < seconds; ++seed)
            played += playEpisode(seed, scriptFile, saves);
    } catch (const std::exception& failure) {
        std::cout << std::ifstream(scriptFile).rdbuf() << "# Seed " << seed << " failed: " << failure.what() << '\n';
        return 1;
    }
    std::cout << "hours_played=" << played / 3600 << '\n';
    for (const auto& [type, times] : saves)
        std::cout << "saves_of_type_" << type << '=' << times << '\n';
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
