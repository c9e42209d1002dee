// The engine's services. A host makes one Runtime before anything else; while it lives, the free functions below
// reach its parts.
#pragma once

#include "audio/AudioOutput.h"
#include "core/Clock.h"
#include "core/Random.h"
#include "resources/Assets.h"
#include "resources/Files.h"
#include "scene/Director.h"

#include <memory>
#include <string>

namespace engine {

// The defaults give silence, the system's time and the system's random numbers. The three pointers
// must not be null, since the accessors dereference them unchecked.
struct RuntimeOptions {
    std::string assetDirectory{};
    std::string writableDirectory{};
    std::shared_ptr<AudioOutput> audio = std::make_shared<AudioOutput>();
    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    std::shared_ptr<Random> random = std::make_shared<SystemRandom>();
};

// Cannot be copied, because the free functions find it by its address. A second one made while the
// first lives throws.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

private:
    friend Director& director();
    friend Assets& assets();
    friend const Files& files();
    friend AudioOutput& audio();
    friend const Clock& wallClock();
    friend Random& rng();

    // The order matters: `files_` is built from `options_`, and `assets_` from `files_`.
    RuntimeOptions options_;
    Files files_;
    Assets assets_;
    // Held by pointer so that the destructor can end it before the other members.
    std::unique_ptr<Director> director_;
};

[[nodiscard]] Director& director();
[[nodiscard]] Assets& assets();
[[nodiscard]] const Files& files();
[[nodiscard]] AudioOutput& audio();
[[nodiscard]] const Clock& wallClock();
[[nodiscard]] Random& rng();

} // namespace engine
