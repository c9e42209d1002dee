// What a script cannot show: a host that answers from inside a request, and what stays in memory.
#include "cabinet/KorobkaLoad.h"
#include "core/FramePacer.h"
#include "foundation/Application.h"
#include "foundation/Host.h"
#include "foundation/HostCallbacks.h"
#include "foundation/Loader.h"
#include "foundation/UserSettings.h"
#include "lobby/MainMenuLayer.h"
#include "support/Process.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>

namespace slots {
namespace {

/// Answers at once, and slips a credit into every request of the log-in.
class EagerHost final : public Host {
public:
    bool getInternetConnect() override { return true; }
    // Takes its answer from credit(), which returns false after paying, so the credit arrives
    // before this request is answered.
    bool getRUgame() override { return credit(); }
    void isSettings() override {
        // Pays first and then answers the same request twice, so the log-in has to cope with a
        // repeated answer.
        credit();
        callbacks::openGameParseId();
        callbacks::openGameParseId();
    }
    void zaprosBonusTimeFirst() override { credit(); }
    void zaprosBonusTimeLast() override {}
    void collectBonus() override {}
    void downloadAtlas(int machine, int position) override {
        downloads.push_back(machine);
        // The download is reported as ended before the request for it has returned to its caller.
        callbacks::downloadAtlasEnded(machine, position);
    }
    void loadInApp() override {
        credit();
        callbacks::openGameParseId();
    }
    void buyInApp(const std::string& /*productId*/) override {}
    void loadMoneyOfferWall() override {}
    void openURL(const std::string& /*address*/) override {}
    void openBanner() override {}
    void openOfferWall() override {}
    void pushLocal(int /*seconds*/) override {}

    // Running total of what was paid out, compared with the stored balance at the end.
    Coins credited;
    std::vector<int> downloads;

private:
    // Counts the 10 coins before handing them over, so the total is already right if the callback
    // leads to another request.
    bool credit() {
        credited += 10;
        callbacks::completeOfferWall(10);
        return false;
    }
};

// Runs the game by fixed steps on the calling thread, so a second here is kStepsPerSecond steps
// and not real time.
void wait(int seconds) {
    for (int step = 0; step < seconds * kStepsPerSecond; ++step)
        director().step();
}

// Hands out a weak pointer so that the test itself does not keep the texture alive. A missing
// frame gives an empty pointer, which would count as expired and let the test pass for nothing;
// the expectation on the frame prevents that.
std::weak_ptr<Texture> textureOf(std::string_view frameName) {
    const FramePtr frame = assets().frame(frameName);
    EXPECT_TRUE(frame) << frameName;
    return frame ? frame->texture : nullptr;
}

TEST(RunningGame, AHostMayAnswerFromInsideEveryRequest) {
    const support::TemporaryDirectory packaged;
    const support::TemporaryDirectory data;
    // Machine 2 is mapped to a number, which stands for a built-in sheet, and the other two to
    // names that must be downloaded.
    packaged.write("settings.plist", "<plist><dict><key>atlas_name</key><dict>"
                                     "<key>n_1</key><string>drellamy</string>"
                                     "<key>n_2</key><string>2</string>"
                                     "<key>n_3</key><string>Torvelle</string>"
                                     "</dict></dict></plist>");
    // Declared before the process and the application, so it is destroyed after both and can be
    // called for as long as they live.
    EagerHost host;
    const Process process({.assetDirectory = packaged.path(), .writableDirectory = data.path()});
    callbacks::startTimer(host);
    // Stored before the application exists, so that its start already finds three places and a
    // known balance.
    callbacks::setUserSettingInteger(key::kPlaceCount, 3);
    callbacks::setUserSettingString(key::kPlaceMachines, "3#2#1");
    callbacks::setUserSettingString(key::kUserData, "777,5,40,1.2.3.4.5.6.7.8");
    const Application application(1024, 768);
    wait(4);

    // Four kinds of request pay 10 coins each, so at least 40 must have come in.
    EXPECT_GE(host.credited, 40);
    // With 40 coins credited the record starts with 817. An exact match shows that no credit was
    // lost or counted twice and that the other fields survived.
    EXPECT_EQ(storedValue(key::kUserData), (777 + host.credited).text() + ",5,40,1.2.3.4.5.6.7.8");
    // Downloads follow the order of the places, 3, 2, 1, with the built-in machine 2 passed over.
    EXPECT_THAT(host.downloads, testing::ElementsAre(3, 1));
    EXPECT_TRUE(SM::returnLoader()->isYesLoadAtlas(2));
}

TEST(RunningGame, EachScreensTexturesAreReleasedWhenItIsLeft) {
    // This machine holds the first place of the first-run lobby, at level 1.
    constexpr int kMachine = 14;
    const support::TemporaryDirectory data;
    const Process process({.assetDirectory = SLOTS_ASSETS, .writableDirectory = data.path()});
    const Application application(1024, 768);
    const auto splash = textureOf("Screen_Fon_en.png");
    wait(4);
    EXPECT_TRUE(splash.expired());

    // Each pointer is taken while its screen is showing and checked once the next screen has had
    // time to replace it.
    const auto lobby = textureOf("Lobby_Bg.png");
    SM::returnMenu()->btnOpenSlot(kMachine);
    wait(3);
    EXPECT_TRUE(lobby.expired());

    const auto cabinet = textureOf(SM::returnLoader()->machineDictionary(kMachine).text("name_fon"));
    SM::returnKorobka()->ExitLobby();
    wait(3);
    EXPECT_TRUE(cabinet.expired());
}

} // namespace
} // namespace slots
