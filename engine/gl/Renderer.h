// Draws the scene with OpenGL ES 2.0 into whatever context the host has made current.
#pragma once

#include "scene/Director.h"

#include <memory>

namespace engine {

/// Pixels of the surface, from its bottom-left corner.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Clears the surface and draws the director's window scaled into `viewport`.
    void drawFrame(const Director& director, Viewport viewport);
    /// The context is a new one: everything is uploaded again when it is next drawn.
    void contextRecreated();
    /// Of the last frame.
    [[nodiscard]] int drawCalls() const;

private:
    class Batch;
    std::unique_ptr<Batch> batch_;
};

} // namespace engine
