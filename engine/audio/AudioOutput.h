// Where sound goes: any number of effects and one piece of music, each a WAV or MP3 file named by its full path.
#pragma once

#include <string>

namespace engine {

/// This base class is the silent output, which also serves a machine without a sound device.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void preloadEffect(const std::string& /*path*/) {}
    virtual void unloadEffect(const std::string& /*path*/) {}
    virtual void playEffect(const std::string& /*path*/, bool /*loop*/) {}
    virtual void stopEffects() {}
    virtual void pauseEffects() {}
    virtual void resumeEffects() {}
    /// From 0 to 1.
    virtual void setEffectsVolume(float /*volume*/) {}

    virtual void preloadMusic(const std::string& /*path*/) {}
    virtual void playMusic(const std::string& /*path*/, bool /*loop*/) {}
    virtual void stopMusic() {}

    /// Stops everything and forgets every preloaded file.
    virtual void reset() {}
};

} // namespace engine
