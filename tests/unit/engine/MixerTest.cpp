/*
 * Plays real files through the mixer output and then asks SDL_mixer's global state what is
 * playing. The fixture writes a WAV file and has the lame program turn it into an MP3, so lame
 * must be installed. SDL's dummy driver stands in for a sound card, and a driver name that does
 * not exist for a machine without one.
 */
#include "AssetFixture.h"
#include "audio/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {
namespace {

// SDL_mixer takes -1 for all channels together, so that Mix_Playing and Mix_Paused return a count.
constexpr int kEveryChannel = -1;

// Lowest byte first, as RIFF stores its numbers: 44100 is 0xAC44, so four bytes give 44 AC 00 00.
std::string littleEndian(int value, int bytes) {
    std::string result;
    for (int byte = 0; byte < bytes; ++byte)
        result += static_cast<char>(value >> (8 * byte));
    return result;
}

/// A tenth of a second at the usual rate: one channel of 16-bit samples.
std::string wav(int rate = 44100) {
    // 8820 bytes are 4410 samples of two bytes, a tenth of 44100.
    const std::string samples(8820, '\x10');
    // The format chunk is 16 bytes long and names PCM, one channel, the rate, the bytes a second,
    // the bytes a sample and the bits a sample. With the samples the body comes to 36 + 8820 =
    // 8856 bytes, the size that RIFF states.
    const std::string body = "WAVEfmt " + littleEndian(16, 4) + littleEndian(1, 2) + littleEndian(1, 2) +
                             littleEndian(rate, 4) + littleEndian(2 * rate, 4) + littleEndian(2, 2) +
                             littleEndian(16, 2) + "data" + littleEndian(static_cast<int>(samples.size()), 4) + samples;
    return "RIFF" + littleEndian(static_cast<int>(body.size()), 4) + body;
}

std::shared_ptr<AudioOutput> openWithDriver(const char* driver) {
    ::setenv("SDL_AUDIODRIVER", driver, 1);
    // SDL reads the variable while it starts its audio, so it has to be set before this call.
    return openMixerOutput();
}

class Mixer : public AssetFixture {
protected:
    // The members are initialised before this body runs, so the WAV file already exists when lame
    // reads it.
    Mixer() { EXPECT_EQ(std::system(("lame --quiet '" + wavFile + "' '" + mp3File + "'").c_str()), 0); }

    const std::string wavFile = folder.write("tone.wav", wav());
    const std::string mp3File = folder.path() + "tone.mp3";
};

TEST_F(Mixer, PlaysPausesAndStopsAnyNumberOfEffects) {
    // SDL's tick count starts again when the audio opens, whichever tests ran before in this program, so that the
    // pause below falls in the first millisecond of it, as a host's may.
    SDL_Quit();
    const auto mixer = openWithDriver("dummy");
    mixer->setEffectsVolume(0.5f);
    for (int count = 0; count < 20; ++count) {
        mixer->playEffect(wavFile, true);
        mixer->playEffect(mp3File, true);
    }
    EXPECT_EQ(Mix_Playing(kEveryChannel), 40);
    // A volume of -1 only asks and changes nothing; for all channels the answer is their average.
    EXPECT_EQ(Mix_Volume(kEveryChannel, -1), MIX_MAX_VOLUME / 2);
    mixer->pauseEffects();
    EXPECT_EQ(Mix_Paused(kEveryChannel), 40);
    mixer->resumeEffects();
    EXPECT_EQ(Mix_Paused(kEveryChannel), 0);
    // Unloading has to end the 20 looping channels of this file and leave the 20 of the other.
    mixer->unloadEffect(wavFile);
    EXPECT_EQ(Mix_Playing(kEveryChannel), 20);
    mixer->stopEffects();
    EXPECT_EQ(Mix_Playing(kEveryChannel), 0);
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(Mixer, PlaysMusicOfEitherKindUntilItIsStoppedOrReset) {
    const auto mixer = openWithDriver("dummy");
    mixer->playMusic(mp3File, true);
    // Preloading another piece must not replace the one that is playing.
    mixer->preloadMusic(wavFile);
    EXPECT_EQ(Mix_GetMusicType(nullptr), MUS_MP3);
    mixer->stopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());

    mixer->playMusic(wavFile, true);
    mixer->playEffect(wavFile, true);
    EXPECT_EQ(Mix_GetMusicType(nullptr), MUS_WAV);
    mixer->reset();
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_Playing(kEveryChannel), 0);
}

TEST_F(Mixer, ADamagedFileIsLoggedOnceAndStaysSilent) {
    const auto mixer = openWithDriver("dummy");
    // The first file ends long before the 8820 bytes its header promises, and the second claims
    // one sample a second.
    for (const std::string& path : {folder.write("cut.wav", wav().substr(0, 1000)), folder.write("slow.wav", wav(1)),
                                    folder.write("noise.mp3", "not a sound"), folder.path() + "absent.wav"}) {
        mixer->preloadEffect(path);
        mixer->playEffect(path, true);
        // Preloading and then playing the same broken effect may leave just one line between them.
        expectOneLogLineNaming(path);
        mixer->playMusic(path, true);
        expectOneLogLineNaming(path);
    }
    EXPECT_EQ(Mix_Playing(kEveryChannel), 0);
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(Mixer, IsSilentWithoutADevice) {
    const auto mixer = openWithDriver("none-such");
    mixer->playEffect(wavFile, false);
    mixer->playMusic(mp3File, true);
    expectOneLogLineNaming("No sound device");
}

} // namespace
} // namespace engine
