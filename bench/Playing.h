// What the benchmarks that run the whole game share.
#pragma once

#include "Playthrough.h"
#include "gl/OffscreenSurface.h"
#include "gl/Renderer.h"
#include "support/TemporaryDirectory.h"

namespace bench {

inline constexpr int kFirstMachine = 14;

/// A fresh installation, with a surface to draw on.
class DrawnGame {
public:
    DrawnGame();

    /// Steps without drawing until `state` has this value.
    void await(std::string_view key, std::string_view value);
    /// Draws a scene and waits until it is on the surface.
    void draw(const engine::Director& scene = engine::director());
    void enter(int machine);
    void leave();
    /// Starts a spin that will run to its end untouched.
    void spinWithoutBonus();

    const support::TemporaryDirectory data;
    play::Playthrough playthrough;
    const engine::OffscreenSurface surface;
    engine::Renderer renderer;
};

} // namespace bench
