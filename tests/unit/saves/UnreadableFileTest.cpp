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

struct Fault {
    const char* operation;
    /// How many of them fail: 1, or all of the run's.
    std::size_t times;
    int error = EIO;
    /// A read that ends at once, or a size of 0, in place of the error.
    bool cutsShort = false;
};

std::string nameOf(const Fault& fault) {
    const char* how = fault.cutsShort ? "CutShort" : fault.error == EINTR ? "Interrupted" : "";
    return std::string(fault.operation) + how + (fault.times == 1 ? "Once" : "Always");
}

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << nameOf(fault);
}

class UnreadableFile : public testing::TestWithParam<Fault> {
protected:
    UnreadableFile() {
        leaveWaitingPlayer(data.path());
        saved = readFile(file).value();
    }

    /// Starts the game and logs in while the operation fails on the settings file.
    std::string balanceUnderFault(long& linesNamingTheCause) const {
        const Fault& fault = GetParam();
        support::FileFaults faults{.failingName = fault.operation,
                                   .timesFailing = fault.times,
                                   .onlyFile = file,
                                   .error = fault.error,
                                   .cutsShort = fault.cutsShort};
        const support::WatchedFiles watched(faults);
        Installation game(data.path());
        game.logIn();
        linesNamingTheCause =
            game.linesSaying(file + ": " + (fault.cutsShort ? "its size gave" : std::strerror(fault.error)));
        return game.state("balance");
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
    EXPECT_THAT(filesIn(data.path()), testing::ElementsAre(kSettingsFile));
    if (!passes) {
        EXPECT_EQ(readFile(file), saved);
    }

    Installation next(data.path());
    next.logIn();
    expectPaidOnce(next);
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
                                         Fault{"fstat", kAlways}, Fault{"read", 1}, Fault{"read", kAlways},
                                         Fault{"read", 1, EIO, true}, Fault{"read", kAlways, EIO, true},
                                         Fault{"fstat", 1, EIO, true}, Fault{"fstat", kAlways, EIO, true},
                                         Fault{"read", kAlways, EINTR}),
                         [](const auto& fault) { return nameOf(fault.param); });

} // namespace
} // namespace slots
