// kills: kills the playing game at random moments, its very first start included.
//
//     kills COUNT
//
// The file must hold the player that was saved last or the one that was being saved, and a whole configuration. The
// next start loads that player, and pays the credits that the host reported before the log-in, if any wait in the file.
#include "Monkey.h"

#include "cabinet/LevelManager.h"
#include "foundation/Machines.h"
#include "foundation/StartSettingsGame.h"
#include "foundation/TextTools.h"
#include "foundation/UserSettings.h"
#include "resources/PropertyList.h"
#include "support/TemporaryDirectory.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr int kKillsPerInstallation = 10;

/// The records that may be in the file, as far as the killed game's log tells.
struct Candidates {
    std::string saved;
    std::string beingSaved;
};

[[noreturn]] void playUntilKilled(const std::string& data, const std::string& logFile, std::uint32_t seed) {
    dup2(open(logFile.c_str(), O_WRONLY | O_APPEND), STDERR_FILENO);
    play::Playthrough playthrough({.dataDirectory = data, .seed = seed});
    std::ostream noScript(nullptr);
    stress::Monkey monkey(playthrough, seed, noScript);
    for (;;)
        monkey.act(static_cast<int>(seed % slots::kMachineCount) + 1);
}

Candidates readLog(const std::string& logFile, const std::string& recordAtStart) {
    Candidates candidates{recordAtStart, recordAtStart};
    constexpr std::string_view kSaving = "set parse ";
    std::ifstream log(logFile);
    for (std::string line; std::getline(log, line) && !log.eof();) {
        if (line.starts_with(kSaving))
            candidates.beingSaved = line.substr(kSaving.size());
        else if (line.find("ZAPIS'") != std::string::npos)
            candidates.saved = candidates.beingSaved;
    }
    return candidates;
}

/// What the killed game left in its file.
struct Left {
    std::string record;
    bool creditsHeld = false;
};

/// A game killed before its first save leaves no file, and the next start is a first one.
Left readFile(const std::string& data, const std::string& recordAtStart) {
    const auto saved = engine::readPropertyList(data + "/gameSettings.plist");
    if (!saved)
        return {recordAtStart};
    return {saved->text(slots::key::kUserData), !saved->text(slots::key::kHeldCredits).empty()};
}

/// Starts the game and returns the record of the player whom it logs in.
std::string loadPlayer(const std::string& data) {
    play::Playthrough playthrough({.dataDirectory = data, .echoLog = false});
    if (!playthrough.reaches("screen", "lobby", 10))
        throw play::Failure("the game does not start");
    const std::string lastKey = "k17_symbol_win_array";
    if (playthrough.savedValue(lastKey) != slots::firstRunValue(lastKey))
        throw play::Failure("the configuration is not whole");
    return playthrough.stateValue("balance") + "," + playthrough.stateValue("level") + "," +
           slots::SM::returnLevelM()->getLevelExp().text() + ",0.0.0.0.0.0.0.0";
}

/// Returns how many of the kills fell within a save.
int killOneInstallation(std::mt19937& dice) {
    const support::TemporaryDirectory folder;
    const std::string data = folder.path() + "data";
    const std::string logFile = folder.path() + "log";
    std::string record = slots::firstRunValue(slots::key::kUserData);
    int withinSave = 0;

    for (int kill = 0; kill < kKillsPerInstallation; ++kill) {
        std::ofstream(logFile, std::ios::trunc).close();
        const auto seed = static_cast<std::uint32_t>(dice());
        const pid_t game = fork();
        if (game < 0)
            throw play::Failure("cannot start the game");
        if (game == 0)
            playUntilKilled(data, logFile, seed);
        // The first start writes its file within a few milliseconds.
        std::this_thread::sleep_for(1us * (dice() % (kill == 0 ? 5'000 : 250'000)));
        ::kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
            throw play::Failure("the game ended by itself with seed " + std::to_string(seed));

        const Candidates candidates = readLog(logFile, record);
        const Left left = readFile(data, record);
        if (left.record != candidates.saved && left.record != candidates.beingSaved)
            throw play::Failure("found " + left.record + " after saving " + candidates.saved);
        record = loadPlayer(data);
        // Credits that the host reported before the log-in wait in the file, and the log-in pays them.
        if (!left.creditsHeld && record != left.record)
            throw play::Failure("loaded " + record + " from a file that holds " + left.record);
        withinSave += candidates.saved != candidates.beingSaved ? 1 : 0;
    }
    return withinSave;
}

} // namespace

int main(int count, char** arguments) try {
    const int wanted = count == 2 ? slots::toInt(arguments[1]) : 0;
    if (wanted < 1)
        throw play::Failure("usage: kills COUNT");
    std::mt19937 dice(std::random_device{}());
    int kills = 0;
    int withinSave = 0;
    for (; kills < wanted; kills += kKillsPerInstallation)
        withinSave += killOneInstallation(dice);
    std::cout << "kills=" << kills << "\nwithin_a_save=" << withinSave << '\n';
} catch (const std::exception& failure) {
    std::cout << failure.what() << '\n';
    return 1;
}
