/*
 * Checks the settings store: how values are kept as text, when they reach gameSettings.plist, and
 * what happens when that file cannot be read or written. The store loads its file on first use, so
 * a test that prepares a file writes it before its first call of settings() or after restart(),
 * which drops the state in memory as a new start would. An unreadable file is moved aside and
 * replaced by the first-run values, and a failed save leaves the previous file as it was. Several
 * tests also count log lines, because the player's data must not be set aside or left unsaved in
 * silence.
 */
#include "foundation/UserSettings.h"
#include "foundation/HostCallbacks.h"
#include "foundation/StartSettingsGame.h"
#include "support/FileFaults.h"
#include "support/ListEncodings.h"
#include "support/Process.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace slots {
namespace {

using engine::readFile;
using testing::Contains;
using testing::HasSubstr;

// Each test gets a fresh directory. The path and the process are built from data, which therefore
// is declared first and removed last.
class UserSettingsTest : public testing::Test {
protected:
    static UserSettings& settings() { return UserSettings::shared(); }
    static void restart() { forgetProcessState(); }

    // Counts over the whole log, which restart() does not clear; a test that repeats rounds has to
    // empty it itself.
    [[nodiscard]] long linesSaying(std::string_view words) const {
        return std::ranges::count_if(process.log,
                                     [&](const std::string& line) { return line.find(words) != std::string::npos; });
    }

    support::TemporaryDirectory data;
    const std::string file = data.path() + "gameSettings.plist";
    Process process{{.writableDirectory = data.path()}};
};

TEST_F(UserSettingsTest, EveryValueIsText) {
    settings().setIntegerForKey("number", 5);
    settings().setBoolForKey("switch", true);
    settings().setStringForKey("text", "12ab");
    // The getters convert on reading: the stored "5" is true as a switch, and "12ab" is 12 as a
    // number. Keys depend on case, and an absent one reads as empty text.
    EXPECT_TRUE(settings().getBoolForKey("number"));
    EXPECT_EQ(settings().getStringForKey("switch"), "1");
    EXPECT_EQ(settings().getIntegerForKey("text"), 12);
    EXPECT_EQ(settings().getStringForKey("Text"), "");
}

TEST_F(UserSettingsTest, OnlyFlushedValuesSurviveAndTheyDoSoExactly) {
    // Texts that XML tends to spoil: blanks at the ends, a carriage return that parsers turn into
    // a plain line feed, markup including "]]>", letters beyond ASCII, and bytes that are neither
    // valid UTF-8 nor allowed as XML characters.
    const std::vector<std::string> texts{"", "  ", " a\r\nb\t", "<&>\"]]>", "уровень", "\xff\x01"};
    for (std::size_t index = 0; index < texts.size(); ++index)
        settings().setStringForKey("<key> " + std::to_string(index), texts[index]);
    settings().flush();
    // Set after the flush, so it must be gone after the restart.
    settings().setIntegerForKey("late", 1);
    restart();

    for (std::size_t index = 0; index < texts.size(); ++index)
        EXPECT_EQ(settings().getStringForKey("<key> " + std::to_string(index)), texts[index]);
    EXPECT_FALSE(settings().getBoolForKey("late"));
}

TEST_F(UserSettingsTest, AReadableFileIsGivenNoDefault) {
    // Holds every kind of value that can be turned into text. The data entry is Base64, so "aGk="
    // must read as "hi".
    const std::string stored =
        "<plist><dict><key>USER_DATA</key><string>7</string><key>n</key><integer>12</integer>"
        "<key>r</key><real>0.5</real><key>y</key><true/><key>d</key><data>aGk=</data></dict></plist>";
    data.write("gameSettings.plist", stored);
    EXPECT_EQ(settings().getStringForKey(key::kUserData), "7");
    EXPECT_EQ(settings().getIntegerForKey("n"), 12);
    EXPECT_EQ(settings().getStringForKey("r"), "0.5");
    EXPECT_TRUE(settings().getBoolForKey("y"));
    EXPECT_EQ(settings().getStringForKey("d"), "hi");
    // A key that the file lacks stays empty: first-run values are not mixed into a file that could
    // be read.
    EXPECT_EQ(settings().getStringForKey(key::kPlaceCount), "");
    // Loading alone must not rewrite the file, not even in a tidier form.
    EXPECT_EQ(readFile(file), stored);
}

TEST_F(UserSettingsTest, EveryUnreadableFileIsKeptBesideACompleteNewOne) {
    for (const char* damaged : {"<plist><dict><key>USER_DATA", ""}) {
        restart();
        data.write("gameSettings.plist", damaged);
        EXPECT_EQ(settings().getStringForKey(key::kUserData), firstRunValue(key::kUserData));
    }
    // The second damaged file gets the suffix ".2", so it does not replace the one set aside
    // before it.
    EXPECT_EQ(readFile(file + ".unreadable"), "<plist><dict><key>USER_DATA");
    EXPECT_EQ(readFile(file + ".unreadable.2"), "");
    EXPECT_EQ(engine::readPropertyList(file).value().keys().size(), StartSettingsGame::values().size());
}

TEST_F(UserSettingsTest, AFileHoldingAnythingButTextsIsKeptWholeAtANameThatNothingHolds) {
    // A directory and a link to nothing occupy the first two names. A check that follows links
    // would take the second name for free, and a rename would then destroy the link.
    std::filesystem::create_directory(file + ".unreadable");
    std::filesystem::create_symlink(data.path() + "absent", file + ".unreadable.2");
    const std::string player = "<key>USER_DATA</key><string>5000,3,0,0.0.0.0.0.0.0.0</string>";
    // The cut after 40 characters falls inside the value, which ends at "5000,3,0,0.0" and would
    // pass for a shorter record. In the other cases a single entry that is no text, or one
    // reference to U+0000 in a key or a value, condemns the whole file even where USER_DATA itself
    // is sound.
    const std::string damaged[] = {
        "<plist><dict>" + player.substr(0, 40),
        "<plist><dict><key>USER_DATA</key><array><string>5000,3,0,0.0.0.0.0.0.0.0</string></array></dict></plist>",
        "<plist><dict><key>USER_DATA</key><date>2024-01-01T00:00:00Z</date></dict></plist>",
        "<plist><dict>" + player + "<key>USER_Status</key><dict/></dict></plist>",
        "<plist><dict><key>USER_DATA</key><string>5000&#0;,3,0,0.0.0.0.0.0.0.0</string></dict></plist>",
        "<plist><dict>" + player + "<key>USER_&#0;Status</key><string>1</string></dict></plist>",
    };
    for (std::size_t index = 0; index < std::size(damaged); ++index) {
        restart();
        data.write("gameSettings.plist", damaged[index]);
        EXPECT_EQ(settings().getStringForKey(key::kUserData), firstRunValue(key::kUserData));
        // Names 1 and 2 are taken, so the six files go to the suffixes .3 to .8, each unchanged to
        // the byte.
        EXPECT_EQ(readFile(file + ".unreadable." + std::to_string(index + 3)), damaged[index]);
    }
    EXPECT_TRUE(std::filesystem::is_directory(file + ".unreadable"));
    EXPECT_TRUE(std::filesystem::is_symlink(file + ".unreadable.2"));
    // Looks at the link's target without following links, to show that nothing was written through
    // it.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(data.path() + "absent")));
    EXPECT_EQ(engine::readPropertyList(file).value().keys().size(), StartSettingsGame::values().size());
}

TEST_F(UserSettingsTest, AFileThatRefersToU0000IsKeptAsideInEveryEncodingAndOnlyThen) {
    const std::string player = "5000,3,0,0.0.0.0.0.0.0.0";
    for (const support::ListEncoding& encoding : support::kListEncodings) {
        for (const support::NulReference& reference : support::nulReferences()) {
            SCOPED_TRACE(describe(encoding) + ", " + reference.place);
            restart();
            // Each round starts with an empty log and without the file set aside by the last one,
            // so the count and the plain ".unreadable" name belong to this round alone.
            process.log.clear();
            std::filesystem::remove(file + ".unreadable");
            const std::string stored =
                encodedList(encoding, "<key>USER_DATA</key><string>" + player + "</string>" + reference.entries);
            data.write("gameSettings.plist", stored);

            // An empty refusedKey marks a file that merely looks suspicious and must be accepted.
            // It then stays in place unchanged, and the log must not mention U+0000 at all.
            const bool refused = !reference.refusedKey.empty();
            EXPECT_EQ(settings().getStringForKey(key::kUserData), refused ? firstRunValue(key::kUserData) : player);
            for (const auto& [key, value] : reference.values)
                EXPECT_EQ(settings().getStringForKey(key), value);
            EXPECT_EQ(readFile(refused ? file + ".unreadable" : file), stored);
            EXPECT_EQ(linesSaying(reference.refusedKey + " refers to U+0000"), refused ? 1 : 0);
        }
    }
}

TEST_F(UserSettingsTest, AnUnreadableFileThatCannotBeMovedAsideIsNeverOverwritten) {
    const std::string damaged = "<plist><dict><key>USER_DATA</key><array/></dict></plist>";
    data.write("gameSettings.plist", damaged);
    {
        // Makes the rename fail within this block only. The flushes after it could succeed, yet
        // they must still hold back, because the damaged file is the sole copy of the player's
        // data.
        support::FileFaults faults{.failingName = "rename"};
        const support::WatchedFiles watched(faults);
        EXPECT_EQ(settings().getStringForKey(key::kUserData), firstRunValue(key::kUserData));
    }
    settings().setIntegerForKey(key::kStatusPoints, 5);
    settings().flush();
    settings().flush();
    EXPECT_EQ(readFile(file), damaged);
    // One line for the failed move, with the system's reason, is enough; the two flushes that are
    // then skipped add no "not saved" lines.
    EXPECT_EQ(linesSaying("cannot be moved aside"), 1);
    EXPECT_EQ(linesSaying(std::strerror(ENOSPC)), 1);
    EXPECT_EQ(linesSaying("not saved"), 0);

    // A new start tries the move again, and this time it succeeds.
    restart();
    EXPECT_EQ(settings().getStringForKey(key::kUserData), firstRunValue(key::kUserData));
    EXPECT_EQ(readFile(file + ".unreadable"), damaged);
}

TEST_F(UserSettingsTest, TheHostCannotStoreAKeyThatWouldSpoilTheFile) {
    // Control characters, a stray byte, an encoded surrogate and DEL are refused, and so are two
    // keys that the game keeps for itself. The octal \001 is needed because \x01b would take the b
    // as another hexadecimal digit.
    const std::string keys[] = {"a\001b",          "line\nbreak",          "\xFF", "\xED\xA0\x80", "delete\x7F",
                                key::kHeldCredits, key::kHeldCreditsUnread};
    for (const std::string& key : keys) {
        callbacks::setUserSettingString(key, "text");
        callbacks::setUserSettingInteger(key, 5);
    }
    callbacks::setUserSettingString("уровень", "kept");
    settings().flush();
    restart();

    EXPECT_EQ(settings().getStringForKey("уровень"), "kept");
    for (const std::string& key : keys)
        EXPECT_EQ(settings().getStringForKey(key), "") << key;
    // Both the text and the integer setter must refuse each key, so 7 keys make 14 lines.
    EXPECT_EQ(linesSaying("is refused"), 2 * std::ssize(keys));
}

// The 104,857,600 bytes of the purchase grow to 139,810,136 in Base64, and the save is refused
// before anything is written. There is no flush in the test after the purchase, since
// completeBuyInApp saves by itself.
TEST_F(UserSettingsTest, ASaveThatCouldNotBeReadBackIsNotWrittenAndTheLastFileStaysWhole) {
    // Makes sure that a complete file exists to compare with afterwards.
    settings().flush();
    const auto before = readFile(file);
    // A purchase that waits for the log-in is kept in Base64, a third larger than the host's text.
    callbacks::completeBuyInApp(std::string(std::size_t{100} << 20U, 'x'));
    EXPECT_EQ(readFile(file), before);
    EXPECT_EQ(linesSaying("not saved"), 1);
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));

    restart();
    EXPECT_EQ(settings().getStringForKey(key::kUserData), firstRunValue(key::kUserData));
    EXPECT_EQ(settings().getStringForKey(key::kHeldCredits), "");
    EXPECT_FALSE(std::filesystem::exists(file + ".unreadable"));
}

TEST_F(UserSettingsTest, AFailedFlushKeepsTheOldFileAndTheNextOneCatchesUp) {
    settings().setIntegerForKey("coins", 5);
    const auto before = readFile(file);
    // A directory under the temporary name blocks the flush, which writes there before it touches
    // the real file.
    std::filesystem::create_directory(file + ".tmp");
    settings().flush();
    EXPECT_EQ(readFile(file), before);
    EXPECT_THAT(process.log, Contains(HasSubstr("not saved")));

    std::filesystem::remove(file + ".tmp");
    // The value is not set again: the failed flush must have left it in memory, still waiting to
    // be saved.
    settings().flush();
    restart();
    EXPECT_EQ(settings().getIntegerForKey("coins"), 5);
}

} // namespace
} // namespace slots
