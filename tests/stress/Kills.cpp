// kills: kills the playing game at random moments, its very first start included.
//
//     kills COUNT
//
// Each start's host reports credits at random moments before its log-in, and its monkey more after it; in half of the
// starts, saves fail for a spell of the monkey's play. The file must hold the player that was saved last or the one
// that was being saved, and a whole configuration. Every credit that
// the host reported before the log-in must still wait in the file, or be paid in its record, and never both; the next
// start must then pay each credit that waits exactly once.
#include "Monkey.h"

#include "cabinet/LevelManager.h"
#include "core/Base64.h"
#include "foundation/Machines.h"
#include "foundation/StartSettingsGame.h"
#include "foundation/TextTools.h"
#include "foundation/UserSettings.h"
#include "lobby/WheelProducts.h"
#include "resources/PropertyList.h"
#include "support/TemporaryDirectory.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

using namespace std::chrono_literals;

constexpr int kKillsPerInstallation = 10;
constexpr int kMostCreditsBeforeLogIn = 4;
/// What the log says as the credits that waited begin to be paid, and as that ends: with their counts once their one
/// save is made, and with any other words if it failed.
constexpr std::string_view kPaying = "Paying ";
constexpr std::string_view kPaid = "The credits that waited for the log-in are paid";
constexpr std::string_view kPaidAndSaved = "The credits that waited for the log-in are paid: ";
/// In some runs saves fail for a spell, as on a full disk: a folder stands where the temporary file is written.
constexpr const char* kBlockedTemporary = "gameSettings.plist.tmp";

struct Files {
    std::string data;
    std::string log;
    /// What the monkey did, a command a line, each written down before it is done.
    std::string script;
};

/// A credit as the settings file keeps it while it waits: its kind and its argument.
using Credit = std::pair<char, std::string>;

/// The credit that a line of a script reports, if it reports one.
std::optional<Credit> creditOf(const std::string& line) {
    const play::Words words = play::splitWords(line);
    if (words.size() == 3 && words[1] == "completeBuyInApp")
        return Credit{'p', words[2]};
    if (words.size() == 3 && words[1] == "completeOfferWall")
        return Credit{'w', words[2]};
    if (words.size() == 2 && words[1] == "autorizeVKcomplete")
        return Credit{'s', ""};
    return std::nullopt;
}

[[noreturn]] void playUntilKilled(const Files& files, std::uint32_t seed) {
    dup2(open(files.log.c_str(), O_WRONLY | O_APPEND), STDERR_FILENO);
    play::Playthrough playthrough({.dataDirectory = files.data, .seed = seed, .manualHost = true});
    std::ofstream script(files.script);
    stress::Monkey monkey(playthrough, seed, script);
    // The log-in waits for the host, which reports credits meanwhile; it asks for the configuration after 2.9 s.
    std::mt19937 dice(seed);
    for (auto credits = dice() % kMostCreditsBeforeLogIn; credits > 0; --credits) {
        monkey.order({"wait", std::to_string(dice() % 1000 / 1000.0)});
        monkey.reportCredit();
    }
    monkey.order({"wait", "3"});
    monkey.order({"answers", "auto"});
    monkey.order({"host", "openGameParseId"});
    const bool spell = dice() % 2 == 0;
    const auto spellBegins = dice() % 50;
    const auto spellEnds = spellBegins + 1 + dice() % 400;
    for (unsigned action = 0;; ++action) {
        if (spell && action == spellBegins)
            monkey.order({"folder", kBlockedTemporary});
        if (spell && action == spellEnds)
            monkey.order({"delete", kBlockedTemporary});
        monkey.act(static_cast<int>(seed % slots::kMachineCount) + 1);
    }
}

/// What the killed game's script and log tell.
struct Told {
    /// The records that may be in the file.
    std::string saved;
    std::string beingSaved;
    /// Whether the credits that waited had begun to be paid; the record that their one save writes, and those saved
    /// after it.
    bool paying = false;
    std::string recordPaid{};
    std::set<std::string> savedSincePaid{};
    /// The credits reported before the log-in that the host saw through, and one that it may have been reporting.
    std::vector<Credit> reported{};
    std::optional<Credit> beingReported{};
    /// Whether the kill came after a failed save, before one succeeded again.
    bool savesFailing = false;
};

void readScript(const std::string& scriptFile, Told& told) {
    std::ifstream script(scriptFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(script, line) && !script.eof();)
        lines.push_back(line);
    for (std::size_t index = 0; index < lines.size() && lines[index] != "host openGameParseId"; ++index) {
        if (const auto credit = creditOf(lines[index]); credit && index + 1 < lines.size())
            told.reported.push_back(*credit);
        else if (credit)
            told.beingReported = credit;
    }
}

Told readLog(const Files& files, const std::string& recordAtStart) {
    Told told{.saved = recordAtStart, .beingSaved = recordAtStart};
    constexpr std::string_view kSaving = "set parse ";
    std::ifstream log(files.log);
    // Until the credits' one save, their saves are made in memory only. While saves fail, the record is written by
    // the first that succeeds, whoever makes it.
    bool inOneSave = false;
    bool paid = false;
    bool failing = false;
    for (std::string line; std::getline(log, line) && !log.eof();) {
        if (line.starts_with(kSaving)) {
            told.beingSaved = line.substr(kSaving.size());
            if (paid)
                told.savedSincePaid.insert(told.beingSaved);
        } else if (line.starts_with("The settings are not saved")) {
            failing = true;
        } else if (line == "The settings are saved again") {
            failing = false;
            told.saved = told.beingSaved;
        } else if (line.find("ZAPIS'") != std::string::npos && !inOneSave && !failing) {
            told.saved = told.beingSaved;
        } else if (line.starts_with(kPaying)) {
            told.paying = inOneSave = true;
        } else if (line.starts_with(kPaidAndSaved)) {
            inOneSave = false;
            paid = true;
            told.saved = told.recordPaid = told.beingSaved;
        } else if (line.starts_with(kPaid)) {
            inOneSave = false;
        }
    }
    told.savesFailing = failing;
    // The one save may have been made, even if the log does not say so.
    if (told.paying && !paid)
        told.recordPaid = told.beingSaved;
    readScript(files.script, told);
    return told;
}

/// What the killed game left in its file.
struct Left {
    std::string record;
    std::vector<Credit> waiting{};
    bool socialRewardPending = true;
};

/// A game killed before its first save leaves no file, and the next start is a first one.
Left readFile(const std::string& data, const std::string& recordAtStart) {
    const auto saved = engine::readPropertyList(data + "/gameSettings.plist");
    if (!saved)
        return {recordAtStart};
    Left left{saved->text(slots::key::kUserData), {}, saved->integer(slots::key::kSocialRewardPending) != 0};
    const play::Words lines = slots::splitString(saved->text(slots::key::kHeldCredits), "\n");
    for (const std::string& line : lines)
        left.waiting.emplace_back(line.front(), engine::decodeBase64(line.substr(1)));
    return left;
}

void checkWaiting(const Told& told, const Left& left) {
    std::vector<Credit> reportedToo = told.reported;
    if (told.beingReported)
        reportedToo.push_back(*told.beingReported);
    if (left.waiting == told.reported || left.waiting == reportedToo)
        return;
    if (!left.waiting.empty() || !told.paying)
        throw play::Failure("the file holds " + std::to_string(left.waiting.size()) + " waiting credits of the " +
                            std::to_string(told.reported.size()) + " reported before the log-in");
    if (left.record != told.recordPaid && !told.savedSincePaid.contains(left.record))
        throw play::Failure("the file holds none of the credits that waited, and they are not paid in " + left.record);
}

/// A save that the next start makes as it pays a credit that waits: its type, and its win where that is fixed.
struct Payment {
    int type;
    std::optional<long long> win;
    bool operator==(const Payment&) const = default;
};

std::vector<Payment> paymentsFor(const Left& left) {
    std::vector<Payment> payments;
    bool socialRewardPending = left.socialRewardPending;
    for (const auto& [kind, argument] : left.waiting) {
        if (kind == 'w') {
            payments.push_back({static_cast<int>(slots::SaveType::Plain), std::stoll(argument)});
        } else if (kind == 's' && std::exchange(socialRewardPending, false)) {
            payments.push_back({static_cast<int>(slots::SaveType::SocialReward), 500});
        } else if (kind == 'p' && argument != "ERROR") {
            const auto* wheel = slots::findWheelProduct(&slots::WheelProduct::id, argument);
            payments.push_back({static_cast<int>(wheel ? wheel->saveType : slots::SaveType::CoinPack), std::nullopt});
        }
    }
    return payments;
}

/// The saves that a log-in made as it paid the credits that waited, as its log tells.
std::vector<Payment> paymentsMade(const std::vector<std::string>& log, long long& coins) {
    std::vector<Payment> payments;
    bool paying = false;
    for (const std::string& line : log) {
        paying = (paying || line.starts_with(kPaying)) && !line.starts_with(kPaid);
        int type = 0;
        long long bet = 0;
        long long win = 0;
        if (paying && std::sscanf(line.c_str(), "Save of type %d: bet %lld, win %lld", &type, &bet, &win) == 3) {
            payments.push_back({type, win});
            coins += win;
        }
    }
    return payments;
}

/// Starts the game, checks that it pays each credit that waits exactly once, and returns the record of the player whom
/// it logs in.
std::string loadPlayer(const std::string& data, const Left& left) {
    play::Playthrough playthrough({.dataDirectory = data, .echoLog = false});
    if (!playthrough.reaches("screen", "lobby", 10))
        throw play::Failure("the game does not start");
    const std::string lastKey = "k17_symbol_win_array";
    if (playthrough.savedValue(lastKey) != slots::firstRunValue(lastKey))
        throw play::Failure("the configuration is not whole");

    long long coins = slots::toInt64(left.record);
    std::vector<Payment> made = paymentsMade(playthrough.log, coins);
    const std::vector<Payment> wanted = paymentsFor(left);
    for (std::size_t index = 0; index < std::min(made.size(), wanted.size()); ++index) {
        if (!wanted[index].win)
            made[index].win.reset();
    }
    if (made != wanted)
        throw play::Failure("the next start makes " + std::to_string(made.size()) + " payments for " +
                            std::to_string(left.waiting.size()) + " waiting credits");
    std::string record = playthrough.stateValue("balance") + "," + playthrough.stateValue("level") + "," +
                         slots::SM::returnLevelM()->getLevelExp().text() + ",0.0.0.0.0.0.0.0";
    const std::string rest = left.record.substr(left.record.find(','));
    if (record != std::to_string(coins) + rest || !playthrough.savedValue(slots::key::kHeldCredits).empty())
        throw play::Failure("loaded " + record + " from a file that holds " + left.record + " and " +
                            std::to_string(left.waiting.size()) + " waiting credits");
    return record;
}

struct Counts {
    int kills = 0;
    int withinSave = 0;
    /// Kills that left credits waiting, and those among them that came after their payment had begun.
    int creditsWaiting = 0;
    int whilePaying = 0;
    int whileSavesFailed = 0;
};

void killOneInstallation(std::mt19937& dice, Counts& counts) {
    const support::TemporaryDirectory folder;
    const Files files{folder.path() + "data", folder.path() + "log", folder.path() + "script"};
    std::string record = slots::firstRunValue(slots::key::kUserData);

    for (int kill = 0; kill < kKillsPerInstallation; ++kill) {
        std::ofstream(files.log, std::ios::trunc).close();
        std::ofstream(files.script, std::ios::trunc).close();
        const auto seed = static_cast<std::uint32_t>(dice());
        const pid_t game = fork();
        if (game < 0)
            throw play::Failure("cannot start the game");
        if (game == 0)
            playUntilKilled(files, seed);
        // The first start writes its file within a few milliseconds, and any start logs in within a few dozen.
        const auto latest = kill == 0 ? 5'000 : dice() % 2 == 0 ? 50'000 : 250'000;
        std::this_thread::sleep_for(1us * (dice() % latest));
        ::kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
            throw play::Failure("the game ended by itself with seed " + std::to_string(seed));

        // The next start finds the disk as it was before the spell.
        std::filesystem::remove(files.data + "/" + kBlockedTemporary);
        try {
            const Told told = readLog(files, record);
            const Left left = readFile(files.data, record);
            if (left.record != told.saved && left.record != told.beingSaved)
                throw play::Failure("found " + left.record + " after saving " + told.saved);
            checkWaiting(told, left);
            record = loadPlayer(files.data, left);
            counts.withinSave += told.saved != told.beingSaved ? 1 : 0;
            counts.creditsWaiting += left.waiting.empty() ? 0 : 1;
            counts.whilePaying += told.paying && !left.waiting.empty() ? 1 : 0;
            counts.whileSavesFailed += told.savesFailing ? 1 : 0;
            ++counts.kills;
        } catch (const play::Failure& failure) {
            throw play::Failure(std::string(failure.what()) + "\nThe killed game's script, with seed " +
                                std::to_string(seed) + ":\n" + engine::readFile(files.script).value_or(""));
        }
    }
}

} // namespace

int main(int count, char** arguments) try {
    const int wanted = count == 2 ? slots::toInt(arguments[1]) : 0;
    if (wanted < 1)
        throw play::Failure("usage: kills COUNT");
    std::mt19937 dice(std::random_device{}());
    Counts counts;
    while (counts.kills < wanted)
        killOneInstallation(dice, counts);
    std::cout << "kills=" << counts.kills << "\nwithin_a_save=" << counts.withinSave
              << "\nwith_credits_waiting=" << counts.creditsWaiting << "\nwhile_paying_them=" << counts.whilePaying
              << "\nwhile_saves_failed=" << counts.whileSavesFailed << '\n';
} catch (const std::exception& failure) {
    std::cout << failure.what() << '\n';
    return 1;
}
