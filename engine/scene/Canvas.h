// What nodes draw on. The renderer implements it; the scene graph knows nothing of GL.
#pragma once

#include "core/Geometry.h"

#include <memory>

namespace engine {

class Texture;

class Canvas {
public:
    virtual ~Canvas() = default;

    /// Draws the `source` part of a texture (fractions from its top-left corner) over `target`, which `toWindow`
    /// carries into the window. Without a texture the target is filled with the tint.
    virtual void drawQuad(const std::shared_ptr<Texture>& texture, const Rect& source, const Rect& target,
                          const Transform& toWindow, Color tint, std::uint8_t opacity) = 0;
};

} // namespace engine
