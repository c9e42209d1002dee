// A settings file that cannot be read for a while holds a player all the same: it is neither replaced nor moved aside,
// and the next start that can read it plays that player and pays the credits that wait in it.
#include "Installation.h"
#include "foundation/SettingKeys.h"
#include "support/FileFaults.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>

#include <cstring>
#include <limits>

namespace slots {
namespace {

using engine::readFile;

constexpr const char* kPlayer = "777777,1,0,0.0.0.0.0.0.0.0";
/// The player with the credits that wait for the log-in paid: a pack of 12,000 coins and an offer wall of 250.
constexpr const char* kPlayerPaid = "790027,1,0,0.0.0.0.0.0.0.0";

struct Fault {
    const char* operation;
    /// How many of them fail: 1, or all of the run's.
    std::size_t times;
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.operation << (fault.times == 1 ? " once" : " always");
}

class UnreadableFile : public testing::TestWithParam<Fault> {
protected:
    UnreadableFile() {
        {
            const Installation first(data.path());
            callbacks::completeBuyInApp("12000");
            callbacks::completeOfferWall(250);
        }
        plantSetting(data.path(), key::kUserData, kPlayer);
        saved = readFile(file).value();
    }

    /// Starts the game and logs in while the operation fails on the settings file.
    std::string balanceUnderFault(long& linesNamingTheCause) const {
        support::FileFaults faults{
            .failingName = GetParam().operation, .timesFailing = GetParam().times, .onlyFile = file, .error = EIO};
        const support::WatchedFiles watched(faults);
        Installation game(data.path());
        game.logIn();
        linesNamingTheCause = game.linesSaying(file + ": " + std::strerror(EIO));
        return game.state("balance");
    }

    [[nodiscard]] std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(data.path()))
            names.push_back(entry.path().filename());
        return names;
    }

    const support::TemporaryDirectory data;
    const std::string file = data.path() + kSettingsFile;
    std::string saved;
};

TEST_P(UnreadableFile, IsKeptWholeAndItsPlayerPlaysAtTheNextStart) {
    const bool passes = GetParam().times == 1;
    long linesNamingTheCause = 0;
    // A read that fails throughout leaves the run to play a first run's player from memory.
    EXPECT_EQ(balanceUnderFault(linesNamingTheCause), passes ? "790027" : "1000");
    EXPECT_EQ(linesNamingTheCause, passes ? 0 : 1);
    EXPECT_THAT(filesInFolder(), testing::ElementsAre(kSettingsFile));
    if (!passes) {
        EXPECT_EQ(readFile(file), saved);
    }

    Installation next(data.path());
    next.logIn();
    EXPECT_EQ(next.saved(key::kUserData), kPlayerPaid);
    EXPECT_EQ(next.saved(key::kStatusPoints), "15");
    EXPECT_EQ(next.saved(key::kHasBought), "1");
    EXPECT_EQ(next.saved(key::kHeldCredits), "");
}

constexpr std::size_t kAlways = std::numeric_limits<std::size_t>::max();

// The host may report credits in a run that keeps nothing: they are paid for the run, and the log names what is lost.
TEST(UnreadableFileRun, PaysWhatTheHostReportsForTheRunAloneAndSaysWhatIsNotKept) {
    const support::TemporaryDirectory data;
    const std::string file = data.path() + kSettingsFile;
    { const Installation first(data.path()); }
    const std::string saved = readFile(file).value();

    support::FileFaults faults{.failingName = "open", .onlyFile = file, .error = EIO};
    auto watched = std::make_optional<support::WatchedFiles>(faults);
    Installation game(data.path());
    callbacks::completeBuyInApp("12000");
    callbacks::completeOfferWall(250);
    game.logIn();
    callbacks::autorizeVKcomplete();
    EXPECT_EQ(game.state("balance"), "13750");
    for (const char* line :
         {"The purchase of 12000 pays 12000 coins in this run only: the settings file does not keep this run "
          "(Input/output error)",
          "The offer wall pays 250 coins in this run only",
          "The credits that waited for the log-in are paid in this run only, and the file does not hold them "
          "(Input/output error)",
          "The social log-in pays 500 coins in this run only"})
        EXPECT_EQ(game.linesSaying(line), 1) << line;
    EXPECT_EQ(game.linesSaying("the file holds them as waiting"), 0);
    watched.reset();
    EXPECT_TRUE(readFile(file) == saved);
}

INSTANTIATE_TEST_SUITE_P(Faults, UnreadableFile,
                         testing::Values(Fault{"open", 1}, Fault{"open", kAlways}, Fault{"fstat", 1},
                                         Fault{"fstat", kAlways}, Fault{"read", 1}, Fault{"read", kAlways}),
                         [](const auto& fault) {
                             return std::string(fault.param.operation) + (fault.param.times == 1 ? "Once" : "Always");
                         });

} // namespace
} // namespace slots
