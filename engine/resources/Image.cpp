#include "resources/Image.h"

#include "core/Log.h"

#include <png.h>

namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr auto kLastChunk = "\0\0\0\0IEND\xAE\x42\x60\x82"sv;

/// libpng's state for one file.
struct Png : png_image {
    Png() : png_image{} { version = PNG_IMAGE_VERSION; }
    ~Png() { png_image_free(this); }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;

    [[nodiscard]] std::optional<ImageSize> readHeader(std::string_view bytes) {
        if (!bytes.ends_with(kLastChunk) || !png_image_begin_read_from_memory(this, bytes.data(), bytes.size()))
            return std::nullopt;
        if (width > kLongestImageSide || height > kLongestImageSide)
            return std::nullopt;
        return ImageSize{static_cast<int>(width), static_cast<int>(height)};
    }
};

} // namespace

std::optional<ImageSize> measurePng(std::string_view bytes) {
    return Png().readHeader(bytes);
}

std::optional<Image> decodePng(std::string_view bytes) {
    Png png;
    const auto size = png.readHeader(bytes);
    if (!size)
        return std::nullopt;
    png.format = PNG_FORMAT_RGBA;
    Image image{size->width, size->height, std::vector<std::uint8_t>(PNG_IMAGE_SIZE(png))};
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr))
        return std::nullopt;
    return image;
}

bool writePng(const std::string& path, const Image& image) {
    Png png;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    if (png_image_write_to_file(&png, path.c_str(), 0, image.rgba.data(), 0, nullptr))
        return true;
    logLine("Cannot write %s: %s", path.c_str(), png.message);
    return false;
}

} // namespace engine
