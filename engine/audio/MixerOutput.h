// Plays sound through SDL2_mixer. It starts SDL's audio subsystem only, so it needs no window.
#pragma once

#include "audio/AudioOutput.h"

#include <memory>

namespace engine {

/// The machine's sound device; or, after one log line, the silent output when there is none.
/// A file that cannot be played is logged once and stays silent.
[[nodiscard]] std::shared_ptr<AudioOutput> openMixerOutput();

} // namespace engine
