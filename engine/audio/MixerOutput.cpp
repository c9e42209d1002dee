#include "audio/MixerOutput.h"

#include "core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kLeastSampleRate = 4000;
constexpr int kEveryChannel = -1;
constexpr int kWithoutEnd = -1;

struct Release {
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

/// The mixer would accept a WAV file that is cut short, and would stretch one of an absurd rate to gigabytes.
bool isDamagedWav(const std::string& path) {
    if (!path.ends_with(".wav"))
        return false;
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    const bool loaded = SDL_LoadWAV(path.c_str(), &format, &samples, &length) != nullptr;
    SDL_FreeWAV(samples);
    return !loaded || format.freq < kLeastSampleRate;
}

/// The file is closed here, because the mixer leaves it open when it cannot decode it.
Mix_Chunk* loadEffect(const char* path) {
    SDL_RWops* file = SDL_RWFromFile(path, "rb");
    if (!file)
        return nullptr;
    Mix_Chunk* effect = Mix_LoadWAV_RW(file, 0);
    SDL_RWclose(file);
    return effect;
}

/// Sounds by path. One that cannot be read is held as null.
template <typename Sound, Sound* (*load)(const char*)>
class Library {
public:
    Sound* get(const std::string& path) {
        const auto [entry, isNew] = sounds_.try_emplace(path);
        if (isNew) {
            if (!isDamagedWav(path))
                entry->second.reset(load(path.c_str()));
            if (!entry->second)
                logLine("Cannot read the sound %s", path.c_str());
        }
        return entry->second.get();
    }

    void forget(const std::string& path) { sounds_.erase(path); }
    void clear() { sounds_.clear(); }

private:
    std::map<std::string, std::unique_ptr<Sound, Release>> sounds_;
};

class Device {
public:
    Device()
        : started_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0),
          open_(started_ && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {}
    ~Device() {
        if (open_)
            Mix_CloseAudio();
        Mix_Quit();
        if (started_)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    [[nodiscard]] bool isOpen() const { return open_; }

private:
    bool started_;
    bool open_;
};

class MixerOutput final : public AudioOutput {
public:
    [[nodiscard]] bool hasDevice() const { return device_.isOpen(); }

    void preloadEffect(const std::string& path) override { effects_.get(path); }
    void unloadEffect(const std::string& path) override { effects_.forget(path); }

    void playEffect(const std::string& path, bool loop) override {
        Mix_Chunk* effect = effects_.get(path);
        if (!effect)
            return;
        const int channel = freeChannel();
        Mix_Volume(channel, volume_);
        Mix_PlayChannel(channel, effect, loop ? kWithoutEnd : 0);
    }

    void stopEffects() override { Mix_HaltChannel(kEveryChannel); }
    void pauseEffects() override {
        // The mixer marks a paused channel with the tick count, and a mark of 0 means playing: a pause at tick 0, in
        // the first millisecond after SDL starts (or when the count wraps), would pause nothing. The tick is short.
        while (SDL_GetTicks() == 0)
            SDL_Delay(1);
        Mix_Pause(kEveryChannel);
    }
    void resumeEffects() override { Mix_Resume(kEveryChannel); }

    void setEffectsVolume(float volume) override {
        volume_ = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
        Mix_Volume(kEveryChannel, volume_);
    }

    void preloadMusic(const std::string& path) override { music_.get(path); }

    void playMusic(const std::string& path, bool loop) override {
        stopMusic();
        if (Mix_Music* music = music_.get(path))
            Mix_PlayMusic(music, loop ? kWithoutEnd : 1);
    }

    void stopMusic() override { Mix_HaltMusic(); }

    void reset() override {
        // Freeing a sound stops it.
        effects_.clear();
        music_.clear();
    }

private:
    static int freeChannel() {
        if (const int channel = Mix_GroupAvailable(kEveryChannel); channel >= 0)
            return channel;
        const int inUse = Mix_AllocateChannels(kEveryChannel);
        Mix_AllocateChannels(inUse + 1);
        return inUse;
    }

    Device device_;
    Library<Mix_Chunk, loadEffect> effects_;
    Library<Mix_Music, Mix_LoadMUS> music_;
    int volume_ = MIX_MAX_VOLUME;
};

} // namespace

std::shared_ptr<AudioOutput> openMixerOutput() {
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    auto mixer = std::make_shared<MixerOutput>();
    if (mixer->hasDevice())
        return mixer;
    logLine("No sound device, so the game is silent: %s", SDL_GetError());
    return std::make_shared<AudioOutput>();
}

} // namespace engine
