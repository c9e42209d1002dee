// The one entry point for sound. Files are named without a directory, and the player's switches are honoured here.
#pragma once

#include "foundation/Prelude.h"

#include <string>
#include <vector>

namespace slots {

class AudioManager : public Node {
public:
    /// Loads the switches and preloads the common sounds.
    void initAudioManager();

    /// This form also restores the full volume of the effects.
    void playSound(const std::string& name);
    void playSound(const std::string& name, bool loop);
    void playVoice(const std::string& name);
    void playMusic(const std::string& name, bool loop = true);
    void stopMusic();
    /// Stops every playing effect.
    void stopEffect();

    /// The switches alone: storing their keys and stopping what plays is up to the caller.
    [[nodiscard]] bool soundsOn() const { return soundsOn_; }
    void setSoundsOn(bool on) { soundsOn_ = on; }
    [[nodiscard]] bool musicOn() const { return musicOn_; }
    void setMusicOn(bool on) { musicOn_ = on; }

    /// Preload an effect or a piece of background music of the machine ("korobka") being opened.
    void preloadEffect(const std::string& name);
    void preloadBack(const std::string& name);
    void unloadKorobkaEffect();

private:
    bool soundsOn_ = false;
    bool musicOn_ = false;
    bool voiceOn_ = false;
    std::vector<std::string> machineSounds_;
};

} // namespace slots
