/*
 * Checks which file the audio manager picks for a name and whether it passes it on to the output.
 * Two temporary directories play the packaged and the downloaded files, and a mock output receives
 * the full paths. Every test calls initAudioManager before it asks for a sound, since that call
 * reads the stored switches.
 */
#include "foundation/AudioManager.h"
#include "foundation/UserSettings.h"
#include "support/Process.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>

namespace slots {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Just these three methods are watched; calls to others of the base class pass without notice.
class MockOutput : public AudioOutput {
public:
    MOCK_METHOD(void, playEffect, (const std::string&, bool), (override));
    MOCK_METHOD(void, playMusic, (const std::string&, bool), (override));
    MOCK_METHOD(void, unloadEffect, (const std::string&), (override));
};

class AudioManagerTest : public testing::Test {
protected:
    support::TemporaryDirectory packaged;
    support::TemporaryDirectory writable;
    // Strict, so a call that no test announced is a failure; this is how the tests prove silence.
    std::shared_ptr<testing::StrictMock<MockOutput>> output = std::make_shared<testing::StrictMock<MockOutput>>();
    Process process{{.assetDirectory = packaged.path(), .writableDirectory = writable.path(), .audio = output}};
    AudioManager manager;
};

TEST_F(AudioManagerTest, PrefersThePackagedFileToADownloadedOneAndReportsNeither) {
    manager.initAudioManager();
    writable.write("both.wav", "");
    // Both directories hold this name, but just the packaged path is announced, so playing the
    // other copy would fail.
    EXPECT_CALL(*output, playEffect(packaged.write("both.wav", ""), false));
    EXPECT_CALL(*output, playEffect(writable.write("downloaded.wav", ""), true));
    manager.playSound("both.wav");
    manager.playSound("downloaded.wav", true);
    manager.playSound("nowhere.wav");
    // A file found in neither place leads to a line in the log and no call to the output.
    EXPECT_THAT(process.log, Contains(HasSubstr("nowhere.wav")));
}

TEST_F(AudioManagerTest, EachStoredSwitchSilencesOnlyItsOwnKind) {
    const std::string sound = packaged.write("sound.wav", "");
    const std::string voice = packaged.write("voice.wav", "");
    const std::string music = packaged.write("music.mp3", "");
    for (const char* off : {key::kSounds, key::kVoice, key::kMusic}) {
        UserSettings::shared().setBoolForKey(off, false);
        manager.initAudioManager();
        // Switched back on at once: the manager has to keep what it read during initAudioManager,
        // and the next round needs the other switches on.
        UserSettings::shared().setBoolForKey(off, true);

        // The kind that is switched off expects no call, the other two one each. Comparing with a
        // string_view compares the text, not the pointers.
        const auto timesUnless = [off](std::string_view key) { return key == off ? 0 : 1; };
        EXPECT_CALL(*output, playEffect(sound, false)).Times(timesUnless(key::kSounds));
        EXPECT_CALL(*output, playEffect(voice, false)).Times(timesUnless(key::kVoice));
        EXPECT_CALL(*output, playMusic(music, true)).Times(timesUnless(key::kMusic));
        manager.playSound("sound.wav");
        manager.playVoice("voice.wav");
        manager.playMusic("music.mp3");
        // Settles the counts of this round now; otherwise its expectations would still stand in
        // the next.
        testing::Mock::VerifyAndClearExpectations(output.get());
    }
}

TEST_F(AudioManagerTest, LeavingAMachineUnloadsItsSoundsButNotTheCommonOnes) {
    // The file exists but no unload of it is announced, so unloading it would fail the strict
    // mock.
    packaged.write("Slots_spin.wav", "");
    manager.initAudioManager();
    for (const char* music : {"a.mp3", "b.mp3", "c.mp3"}) {
        EXPECT_CALL(*output, unloadEffect(packaged.write(music, "")));
        manager.preloadBack(music);
    }

    manager.unloadKorobkaEffect();
    // Each expectation above allows one call, so the second round must find nothing left to
    // unload.
    manager.unloadKorobkaEffect();
}

} // namespace
} // namespace slots
