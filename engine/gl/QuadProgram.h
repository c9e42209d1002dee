// The one shader program: a texture multiplied by each vertex's colour.
#pragma once

#include "core/Geometry.h"

#include <GLES2/gl2.h>

#include <array>
#include <cstdint>

namespace engine {

struct Vertex {
    /// In the window.
    Vec2 position;
    Vec2 texturePoint;
    /// With premultiplied alpha.
    std::array<std::uint8_t, 4> rgba{};
};

/// It lasts as long as the context in which it was made.
class QuadProgram {
public:
    QuadProgram();

    /// Makes later draw calls read from `vertices`.
    void use(Vec2 windowSize, const Vertex* vertices) const;

private:
    GLuint program_;
    GLint windowSizeUniform_;
};

} // namespace engine
