#include "foundation/UserSettings.h"
#include "foundation/StartSettingsGame.h"
#include "support/Process.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>

namespace slots {
namespace {

using engine::readFile;
using testing::Contains;
using testing::HasSubstr;

class UserSettingsTest : public testing::Test {
protected:
    static UserSettings& settings() { return UserSettings::shared(); }
    static void restart() { forgetProcessState(); }

    support::TemporaryDirectory data;
    const std::string file = data.path() + "gameSettings.plist";
    Process process{{.writableDirectory = data.path()}};
};

TEST_F(UserSettingsTest, EveryValueIsText) {
    settings().setIntegerForKey("number", 5);
    settings().setBoolForKey("switch", true);
    settings().setStringForKey("text", "12ab");
    EXPECT_TRUE(settings().getBoolForKey("number"));
    EXPECT_EQ(settings().getStringForKey("switch"), "1");
    EXPECT_EQ(settings().getIntegerForKey("text"), 12);
    EXPECT_EQ(settings().getStringForKey("Text"), "");
}

TEST_F(UserSettingsTest, OnlyFlushedValuesSurviveAndTheyDoSoExactly) {
    const std::vector<std::string> texts{"", "  ", " a\r\nb\t", "<&>\"]]>", "уровень", "\xff\x01"};
    for (std::size_t index = 0; index < texts.size(); ++index)
        settings().setStringForKey("<key> " + std::to_string(index), texts[index]);
    settings().flush();
    settings().setIntegerForKey("late", 1);
    restart();

    for (std::size_t index = 0; index < texts.size(); ++index)
        EXPECT_EQ(settings().getStringForKey("<key> " + std::to_string(index)), texts[index]);
    EXPECT_FALSE(settings().getBoolForKey("late"));
}

TEST_F(UserSettingsTest, AReadableFileIsGivenNoDefault) {
    const std::string stored = "<plist><dict><key>USER_DATA</key><string>7</string></dict></plist>";
    data.write("gameSettings.plist", stored);
    EXPECT_EQ(settings().getStringForKey(key::kUserData), "7");
    EXPECT_EQ(settings().getStringForKey(key::kPlaceCount), "");
    EXPECT_EQ(readFile(file), stored);
}

TEST_F(UserSettingsTest, EveryUnreadableFileIsKeptBesideACompleteNewOne) {
    for (const char* damaged : {"<plist><dict><key>USER_DATA", ""}) {
        restart();
        data.write("gameSettings.plist", damaged);
        EXPECT_EQ(settings().getStringForKey(key::kUserData), firstRunValue(key::kUserData));
    }
    EXPECT_EQ(readFile(file + ".unreadable"), "<plist><dict><key>USER_DATA");
    EXPECT_EQ(readFile(file + ".unreadable.2"), "");
    EXPECT_EQ(engine::readPropertyList(file).value().keys().size(), StartSettingsGame::values().size());
}

TEST_F(UserSettingsTest, AFailedFlushKeepsTheOldFileAndTheNextOneCatchesUp) {
    settings().setIntegerForKey("coins", 5);
    const auto before = readFile(file);
    std::filesystem::create_directory(file + ".tmp");
    settings().flush();
    EXPECT_EQ(readFile(file), before);
    EXPECT_THAT(process.log, Contains(HasSubstr("not saved")));

    std::filesystem::remove(file + ".tmp");
    settings().flush();
    restart();
    EXPECT_EQ(settings().getIntegerForKey("coins"), 5);
}

} // namespace
} // namespace slots
