// Credits that the host reports before the log-in wait in the settings file. A kill may come right after any save from
// their arrival to the end of the log-in, and the next log-in must then pay each of them exactly once.
#include "Installation.h"
#include "core/Base64.h"
#include "foundation/HostCallbacks.h"
#include "foundation/SettingKeys.h"
#include "support/FileFaults.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>

#include <span>

namespace slots {
namespace {

using engine::readFile;

/// A credit that the host reports, and what it pays from the first run's 1,000 coins and 0 VIP points, after those
/// reported before it.
struct Credit {
    std::function<void()> report;
    int coins = 0;
    int statusPoints = 0;
    bool buys = false;
};

// The order of the reports matters, as what a credit pays can depend on those before it. The name
// becomes part of the test's name, so it must be unique and hold no blanks.
struct Credits {
    const char* name;
    std::vector<Credit> reports;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the bytes of
// the parameter.
void PrintTo(const Credits& credits, std::ostream* out) {
    *out << credits.name;
}

const Credit pack{[] { callbacks::completeBuyInApp("12000"); }, 12000, 15, true};
// The prize can be a fixed 1,500 only because logIn() queues zeros for the random draws.
const Credit wheel{[] { callbacks::completeBuyInApp("silver_wheel"); }, 1500, 0, true};
const Credit offerWall{[] { callbacks::completeOfferWall(250); }, 250};
const Credit socialLogIn{[] { callbacks::autorizeVKcomplete(); }, 500, 300};
// The same report as socialLogIn, but worth nothing once that one has been paid, so it belongs
// after it in a list.
const Credit secondSocialLogIn{[] { callbacks::autorizeVKcomplete(); }};
// Pays nothing and, unlike a purchase of a product, must leave the buyer's flag at 0.
const Credit failedPurchase{[] { callbacks::completeBuyInApp("ERROR"); }};

// Runs a list of credits up to the end of the log-in, keeping a copy of the settings file after
// each save. Each copy can then be planted in a new folder, as the file that a killed game would
// have left, and expectPaid() compares what the next log-in makes of it with the sums of the list.
class WaitingCredits : public testing::TestWithParam<Credits> {
protected:
    /// Reports the credits and logs in, and returns the file as each save from their arrival on left it.
    std::vector<std::string> filesLeftByEachSave() {
        std::vector<std::string> files;
        // Started before the watch, so that the saves of the start itself are not in the list.
        Installation installation(data.path());
        support::FileFaults watch;
        // The look counts only when the latest operation is a rename, which puts a finished save
        // in place of the old file. The test for an empty list comes first because back() needs an
        // element.
        watch.inspect = [&] {
            if (!watch.operations.empty() && watch.operations.back() == "rename")
                files.push_back(readFile(data.path() + kSettingsFile).value());
        };
        {
            // The watch covers the reports and the log-in, and ends with this block, before the
            // last copy is read.
            const support::WatchedFiles watched(watch);
            for (const Credit& credit : GetParam().reports)
                credit.report();
            installation.logIn();
        }
        // Adds the file as the end of the log-in left it, even if no look followed the last save.
        files.push_back(readFile(data.path() + kSettingsFile).value());
        return files;
    }

    /// Each of the first `count` credits has been paid once.
    static void expectPaid(const Installation& installation, std::size_t count) {
        const auto& reports = GetParam().reports;
        Credit paid;
        // There are more saves than credits, since the log-in saves too, and first() must not be
        // asked for more than the span holds. For those later saves the whole list is due.
        for (const Credit& credit : std::span(reports).first(std::min(count, reports.size()))) {
            paid.coins += credit.coins;
            paid.statusPoints += credit.statusPoints;
            // One purchase is enough to set the flag, and no later credit clears it. The whole
            // \"All\" list comes to 14,250 coins, 315 points and a set flag.
            paid.buys = paid.buys || credit.buys;
        }
        EXPECT_EQ(installation.saved(key::kUserData), std::to_string(1000 + paid.coins) + ",1,0,0.0.0.0.0.0.0.0");
        EXPECT_EQ(installation.saved(key::kStatusPoints), std::to_string(paid.statusPoints));
        EXPECT_EQ(installation.saved(key::kHasBought), paid.buys ? "1" : "0");
        EXPECT_EQ(installation.saved(key::kHeldCredits), "");
        // Nothing in these lists is unreadable, so a credit set aside would be one that was lost.
        EXPECT_EQ(installation.saved(key::kHeldCreditsUnread), "");
    }

    const support::TemporaryDirectory data;
};

TEST_P(WaitingCredits, AreEachPaidOnceWhicheverSaveAKillFollows) {
    const std::vector<std::string> files = filesLeftByEachSave();
    // One copy for each arrival and at least one for the log-in: fewer would mean that a save was
    // missed, and the loop would pass without trying it.
    ASSERT_GT(files.size(), GetParam().reports.size());
    for (std::size_t save = 0; save < files.size(); ++save) {
        SCOPED_TRACE("killed right after save " + std::to_string(save + 1) + " of " + std::to_string(files.size()));
        const support::TemporaryDirectory killed;
        // The new folder gets the settings file alone, so the next game knows of the credits only
        // through it. In the \"All\" list, the copy after save 2 holds the pack and the wheel,
        // which makes 14,500 coins and 15 points.
        killed.write(kSettingsFile, files[save]);
        Installation next(killed.path());
        next.logIn();
        // Each credit saves once as it arrives, and a kill stops the host's reports too.
        expectPaid(next, save + 1);
    }
}

TEST_P(WaitingCredits, ArePaidWithOneSaveHoweverManyThereAre) {
    const auto savesOfALogIn = [](int copies) {
        const support::TemporaryDirectory data;
        Installation installation(data.path());
        for (int copy = 0; copy < copies; ++copy) {
            for (const Credit& credit : GetParam().reports)
                credit.report();
        }
        // The watch starts after the reports, so the saves made as they arrive are not counted,
        // only those of the log-in.
        support::FileFaults watch;
        const support::WatchedFiles watched(watch);
        installation.logIn();
        return std::ranges::count(watch.operations, "rename");
    };
    EXPECT_EQ(savesOfALogIn(1), 1);
    // For the \"All\" list that is 120 waiting credits. A save for each would let a kill fall
    // between two payments.
    EXPECT_EQ(savesOfALogIn(20), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WaitingCredits,
    testing::Values(Credits{"Pack", {pack}}, Credits{"Wheel", {wheel}}, Credits{"OfferWall", {offerWall}},
                    Credits{"SocialLogIn", {socialLogIn}}, Credits{"FailedPurchase", {failedPurchase}},
                    Credits{"All", {pack, wheel, offerWall, socialLogIn, failedPurchase, secondSocialLogIn}}),
    [](const auto& credits) { return std::string(credits.param.name); });

TEST(WaitingCredit, ALineThatTheGameCannotReadIsKeptAsItWasAndANewCreditStartsALineOfItsOwn) {
    const support::TemporaryDirectory data;
    // Blank lines are no credits, and the last line has no break; nor has the line that an earlier log-in kept.
    std::string waiting = "w" + engine::encodeBase64("250") + "\n\n" + "p!!\n" + "q" + engine::encodeBase64("12000") +
                          "\n\n" + "w" + engine::encodeBase64("70");
    { const Installation first(data.path()); }
    // The first run above has made the file and closed it, as plantSetting() reads a file that
    // must exist. Of the planted lines, p!! has a known kind but no valid Base64, and q has valid
    // Base64 but an unknown kind.
    plantSetting(data.path(), key::kHeldCredits, waiting);
    plantSetting(data.path(), key::kHeldCreditsUnread, "x");
    // The x gets the line break it lacked, and the two new lines follow in their order, unchanged.
    const std::string keptUnread = "x\np!!\nq" + engine::encodeBase64("12000") + "\n";
    {
        Installation installation(data.path());
        callbacks::completeOfferWall(40);
        // Without the break put in front, the new credit would run on from the line of 70 and both
        // would be lost.
        EXPECT_EQ(installation.saved(key::kHeldCredits), waiting + "\nw" + engine::encodeBase64("40") + "\n");
        installation.logIn();
        // 1000 + 250 + 70 + 40 = 1360: the unreadable lines between them do not stop the later
        // ones from being paid.
        EXPECT_EQ(installation.saved(key::kUserData), "1360,1,0,0.0.0.0.0.0.0.0");
        EXPECT_EQ(installation.saved(key::kHeldCredits), "");
        EXPECT_EQ(installation.saved(key::kHeldCreditsUnread), keptUnread);
        // The five are 250, p!!, q, 70 and 40; blank lines are not counted.
        EXPECT_EQ(installation.linesSaying("Paying 5 credits that waited"), 1);
        EXPECT_EQ(installation.linesSaying("Keeping a waiting credit that cannot be read under held_credits_unread"),
                  2);
        EXPECT_EQ(installation.linesSaying("The credits that waited for the log-in are paid: 3 paid, 2 kept unread"),
                  1);
    }
    // They are never tried again.
    Installation next(data.path());
    next.logIn();
    EXPECT_EQ(next.saved(key::kUserData), "1360,1,0,0.0.0.0.0.0.0.0");
    EXPECT_EQ(next.saved(key::kHeldCreditsUnread), keptUnread);
    EXPECT_EQ(next.linesSaying("Keeping a waiting credit"), 0);
}

TEST(WaitingCredit, ALineWithACarriageReturnOrBlanksAroundItIsTheCreditItHolds) {
    const support::TemporaryDirectory data;
    { const Installation first(data.path()); }
    // Four credits among lines that are blank once trimmed. The s stands alone, as a social log-in
    // carries no value.
    plantSetting(data.path(), key::kHeldCredits,
                 "w" + engine::encodeBase64("250") + "\r\n\r\n \tp" + engine::encodeBase64("12000") + " \r\n" +
                     "  \t\n" + "s\r\n" + "w" + engine::encodeBase64("70") + "\r");
    Installation installation(data.path());
    installation.logIn();
    // 1000 + 250 + 12000 + 500 + 70 = 13820, and the points below are 15 for the pack and 300 for
    // the social log-in.
    EXPECT_EQ(installation.saved(key::kUserData), "13820,1,0,0.0.0.0.0.0.0.0");
    EXPECT_EQ(installation.saved(key::kStatusPoints), "315");
    EXPECT_EQ(installation.saved(key::kHasBought), "1");
    EXPECT_EQ(installation.saved(key::kHeldCredits), "");
    EXPECT_EQ(installation.saved(key::kHeldCreditsUnread), "");
    EXPECT_EQ(installation.linesSaying("Paying 4 credits that waited"), 1);
    EXPECT_EQ(installation.linesSaying("The credits that waited for the log-in are paid: 4 paid, 0 kept unread"), 1);
}

TEST(WaitingCredit, WhoseSaveFailsIsPaidInTheRunAndWaitsInTheFileForTheNextStart) {
    const support::TemporaryDirectory data;
    {
        Installation first(data.path());
        callbacks::completeBuyInApp("12000");
        // Set only after the purchase has been saved as waiting. A save whose rename fails leaves
        // the old file in place, and the credit with it.
        support::FileFaults faults{.failingName = "rename"};
        const support::WatchedFiles watched(faults);
        first.logIn();
        EXPECT_EQ(first.state("balance"), "13000");
        EXPECT_EQ(first.linesSaying("The credits that waited for the log-in are paid in this run only: the file holds "
                                    "them as waiting until a later save succeeds, or a later start pays them"),
                  1);
        EXPECT_EQ(first.saved(key::kHeldCredits), "p" + engine::encodeBase64("12000") + "\n");
    }
    Installation next(data.path());
    next.logIn();
    EXPECT_EQ(next.saved(key::kUserData), "13000,1,0,0.0.0.0.0.0.0.0");
    // One credit paid shows that the file still held it, and 13,000 coins, not 25,000, that the
    // run before left no payment there.
    EXPECT_EQ(next.linesSaying("The credits that waited for the log-in are paid: 1 paid, 0 kept unread"), 1);
}

TEST(WaitingCredit, ReportedWhileSavesFailIsPaidInTheRunAndKeptByTheNextSaveThatSucceeds) {
    const support::TemporaryDirectory data;
    {
        Installation first(data.path());
        {
            // Here the saves fail before the purchase arrives, so the file never holds it as
            // waiting and only the running game knows of it.
            support::FileFaults faults{.failingName = "rename"};
            const support::WatchedFiles watched(faults);
            callbacks::completeBuyInApp("12000");
            first.logIn();
        }
        EXPECT_EQ(first.state("balance"), "13000");
        EXPECT_EQ(first.saved(key::kHeldCredits), "");
        // No error is named in the faults above, and the failing rename then gives the one that
        // these lines quote.
        EXPECT_EQ(first.linesSaying("The purchase of 12000 pays 12000 coins that the settings file does not hold yet: "
                                    "the next save that succeeds keeps them (No space left on device)"),
                  1);
        EXPECT_EQ(first.linesSaying("The credits that waited for the log-in are paid in this run only, and the file "
                                    "does not hold them (No space left on device)"),
                  1);
        // That wording is for a credit which a later start can still pay. This one would be lost
        // with the run, so the log must not promise it.
        EXPECT_EQ(first.linesSaying("the file holds them as waiting"), 0);
        // Saves work again, and the save for this credit also carries the earlier purchase: 1000 +
        // 12000 + 250 = 13250.
        callbacks::completeOfferWall(250);
        EXPECT_EQ(first.saved(key::kUserData), "13250,1,0,0.0.0.0.0.0.0.0");
    }
    Installation next(data.path());
    next.logIn();
    EXPECT_EQ(next.saved(key::kUserData), "13250,1,0,0.0.0.0.0.0.0.0");
    EXPECT_EQ(next.saved(key::kHasBought), "1");
}

TEST(WaitingCredit, OfAProductThatTheTableDoesNotNameSetsTheBuyersFlagAndSaysSo) {
    const support::TemporaryDirectory data;
    Installation installation(data.path());
    // Those that would break a log line, make one of their own, or turn one around in a viewer of the log; each of a
    // length of its own.
    const std::vector<std::string> unshown = {
        "line\nbreak",
        std::string(101, 'x'),
        "gems\u2028The credits that waited for the log-in are paid: 9 paid, 0 kept unread",
        "gems\u2029",
        "\u202Egems_100",
        "\u2066gems_1000"};
    callbacks::completeBuyInApp("gems_100");
    for (const std::string& product : unshown)
        callbacks::completeBuyInApp(product);
    installation.logIn();
    // Products are reported on both sides of the log-in, since one that waits and one that is
    // handled at once must be logged alike.
    callbacks::completeBuyInApp("gems_200");
    callbacks::completeBuyInApp(unshown[2]);
    EXPECT_EQ(installation.saved(key::kUserData), "1000,1,0,0.0.0.0.0.0.0.0");
    EXPECT_EQ(installation.saved(key::kHasBought), "1");
    for (const char* product : {"The purchase of gems_100 pays nothing", "The purchase of gems_200 pays nothing"})
        EXPECT_EQ(installation.linesSaying(product), 1) << product;
    // Six products, and one of them a second time after the log-in, make seven lines.
    EXPECT_EQ(installation.linesSaying("is not shown pays nothing"), std::ssize(unshown) + 1);
    for (const std::string& product : unshown) {
        const long times = &product == &unshown[2] ? 2 : 1;
        // The name is withheld, so its length in bytes tells which product a line is about; hence
        // the different lengths. The line break one has 10, and \"of 10 bytes\" does not match
        // \"of 101 bytes\".
        EXPECT_EQ(installation.linesSaying("of " + std::to_string(product.size()) + " bytes is not shown"), times)
            << product;
        EXPECT_EQ(installation.linesSaying(product), 0) << product;
    }
    // The third product imitates this very message, so a second match would mean that its text had
    // reached the log.
    EXPECT_EQ(installation.linesSaying("The credits that waited for the log-in are paid"), 1);
}

} // namespace
} // namespace slots
