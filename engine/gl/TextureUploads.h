// The GL copies of textures within one context. Each is uploaded when it is first drawn.
#pragma once

#include "resources/Texture.h"

#include <GLES2/gl2.h>

#include <memory>
#include <unordered_map>

namespace engine {

struct GlTexture {
    GLuint name = 0;
    bool opaque = false;
};

class TextureUploads {
public:
    TextureUploads();

    /// No texture stands for plain white, and a damaged one is transparent.
    [[nodiscard]] GlTexture copyOf(const std::shared_ptr<Texture>& texture);
    /// Call this before each frame: a new texture may have taken a dead one's address.
    void deleteDead();

private:
    struct Upload {
        std::weak_ptr<Texture> texture;
        GlTexture copy;
    };

    GlTexture white_;
    std::unordered_map<const Texture*, Upload> uploads_;
};

} // namespace engine
