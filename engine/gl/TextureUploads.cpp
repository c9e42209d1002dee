/*
 * Keeps one GL texture per engine texture, keyed by address and filled at first use. Pixels arrive
 * in bands, and each band is also checked for transparency so that the renderer can turn blending
 * off. Entries hold weak pointers, so a copy does not keep its texture alive. Only a first upload
 * binds the texture, so callers bind the returned name themselves.
 */
#include "gl/TextureUploads.h"

namespace engine {
namespace {

constexpr std::uint8_t kWhite[] = {255, 255, 255, 255};
constexpr std::uint8_t kTransparent[] = {0, 0, 0, 0};

bool isOpaque(const Image& image) {
    for (std::size_t alpha = 3; alpha < image.rgba.size(); alpha += 4) {
        if (image.rgba[alpha] != 255)
            return false;
    }
    return true;
}

/// It is left bound, and without pixels.
GLuint makeTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // GL's default minifying filter expects mipmaps, and without them the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2.0 needs clamping for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

void setPixels(ImageSize size, const std::uint8_t* rgba) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

GlTexture uploadWhite() {
    const GLuint name = makeTexture();
    setPixels({1, 1}, kWhite);
    return {name, true};
}

GlTexture upload(const Texture& texture) {
    GlTexture copy{makeTexture(), true};
    // This reserves storage of the full size, which the bands then fill.
    setPixels(texture.size(), nullptr);
    const bool whole = texture.decode([&copy](int firstRow, const Image& band) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, band.width, band.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        band.rgba.data());
        copy.opaque = copy.opaque && isOpaque(band);
    });
    if (!whole) {
        // A partly decoded picture is replaced by a single transparent pixel.
        setPixels({1, 1}, kTransparent);
        copy.opaque = false;
    }
    return copy;
}

} // namespace

TextureUploads::TextureUploads() : white_(uploadWhite()) {}

GlTexture TextureUploads::copyOf(const std::shared_ptr<Texture>& texture) {
    if (!texture)
        return white_;
    Upload& entry = uploads_[texture.get()];
    // GL never hands out the name 0, so it marks an entry just inserted. A damaged texture also
    // gets a name and is not decoded again.
    if (entry.copy.name == 0)
        entry = {texture, upload(*texture)};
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
