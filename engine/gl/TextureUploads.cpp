#include "gl/TextureUploads.h"

namespace engine {
namespace {

Image onePixel(std::uint8_t level) {
    return {1, 1, {level, level, level, level}};
}

bool isOpaque(const Image& image) {
    for (std::size_t alpha = 3; alpha < image.rgba.size(); alpha += 4) {
        if (image.rgba[alpha] != 255)
            return false;
    }
    return true;
}

GlTexture upload(const Image& image) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    return {name, isOpaque(image)};
}

} // namespace

TextureUploads::TextureUploads() : white_(upload(onePixel(255))) {}

GlTexture TextureUploads::copyOf(const std::shared_ptr<Texture>& texture) {
    if (!texture)
        return white_;
    Upload& entry = uploads_[texture.get()];
    if (entry.copy.name == 0)
        entry = {texture, upload(texture->decode().value_or(onePixel(0)))};
    return entry.copy;
}

void TextureUploads::deleteDead() {
    std::erase_if(uploads_, [](const auto& entry) {
        const bool dead = entry.second.texture.expired();
        if (dead)
            glDeleteTextures(1, &entry.second.copy.name);
        return dead;
    });
}

} // namespace engine
