// A settings file kept elsewhere, on another disk or in a synced folder, through a symbolic link at its name. The link
// stays, every save reaches the file that it leads to, and a link that leads nowhere for a while starts no first run.
#include "Installation.h"
#include "support/FileFaults.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>

namespace slots {
namespace {

using engine::readFile;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class LinkedFile : public testing::Test {
protected:
    LinkedFile() {
        leaveWaitingPlayer(elsewhere.path());
        std::filesystem::create_symlink(file, link);
    }

    void expectTheLinkAsItWas() const {
        std::error_code noLink;
        EXPECT_EQ(std::filesystem::read_symlink(link, noLink), file);
        EXPECT_FALSE(noLink);
        EXPECT_THAT(filesIn(data.path()), ElementsAre(kSettingsFile));
    }

    const support::TemporaryDirectory data;
    /// The other disk or the synced folder.
    const support::TemporaryDirectory elsewhere;
    const std::string link = data.path() + kSettingsFile;
    const std::string file = elsewhere.path() + kSettingsFile;
};

TEST_F(LinkedFile, StaysAndTheFileThatItLeadsToHoldsEverySave) {
    // The file as each save left it, for a kill right after that save.
    std::vector<std::string> saves;
    {
        Installation game(data.path());
        support::FileFaults watch;
        watch.inspect = [&] {
            if (!watch.operations.empty() && watch.operations.back() == "rename")
                saves.push_back(readFile(file).value());
        };
        {
            const support::WatchedFiles watched(watch);
            game.logIn();
        }
        EXPECT_EQ(game.state("balance"), "790027");
    }
    saves.push_back(readFile(file).value());
    expectTheLinkAsItWas();
    EXPECT_THAT(filesIn(elsewhere.path()), ElementsAre(kSettingsFile));

    for (std::size_t save = 0; save < saves.size(); ++save) {
        SCOPED_TRACE("killed right after save " + std::to_string(save + 1) + " of " + std::to_string(saves.size()));
        const support::TemporaryDirectory killed;
        const support::TemporaryDirectory killedElsewhere;
        std::filesystem::create_symlink(killedElsewhere.write(kSettingsFile, saves[save]),
                                        killed.path() + kSettingsFile);
        Installation next(killed.path());
        next.logIn();
        expectPaidOnce(next);
    }
}

TEST_F(LinkedFile, ThatLeadsNowhereIsLeftAsItIsAndItsPlayerPlaysWhenItsFileIsBack) {
    // As if the disk that holds the file were not mounted.
    const std::string away = elsewhere.path() + "away";
    std::filesystem::rename(file, away);
    {
        Installation game(data.path());
        game.logIn();
        EXPECT_EQ(game.state("balance"), "1000");
        EXPECT_EQ(game.linesSaying(link + ": it is a link to " + file + ", which is missing"), 1);
    }
    expectTheLinkAsItWas();
    EXPECT_THAT(filesIn(elsewhere.path()), ElementsAre("away"));

    std::filesystem::rename(away, file);
    Installation next(data.path());
    next.logIn();
    expectPaidOnce(next);
}

TEST_F(LinkedFile, WhoseFileIsDamagedStaysAndTheFileIsKeptBesideItself) {
    const std::string damaged = "<plist><dict><key>USER_DATA";
    elsewhere.write(kSettingsFile, damaged);
    {
        Installation game(data.path());
        game.logIn();
        EXPECT_EQ(game.state("balance"), "1000");
    }
    expectTheLinkAsItWas();
    EXPECT_THAT(filesIn(elsewhere.path()),
                UnorderedElementsAre(kSettingsFile, std::string(kSettingsFile) + ".unreadable"));
    EXPECT_EQ(readFile(file + ".unreadable"), damaged);

    Installation next(data.path());
    EXPECT_EQ(next.saved(key::kUserData), "1000,1,0,0.0.0.0.0.0.0.0");
    EXPECT_FALSE(std::filesystem::exists(file + ".unreadable.2"));
}

} // namespace
} // namespace slots
