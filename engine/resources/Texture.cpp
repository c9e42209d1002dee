/*
 * Keeps a PNG in its encoded form and produces pixels on demand. Loading only reads and measures
 * the file, so damaged pixels may not show until decoding, which passes the image on in bands.
 */
#include "resources/Texture.h"

#include "core/Log.h"
#include "resources/Files.h"

namespace engine {
namespace {

void logUnreadable(const std::string& path) {
    logLine("Cannot read the image %s", path.c_str());
}

void premultiply(Image& image) {
    constexpr unsigned kOpaque = 255;
    std::uint8_t* const end = image.rgba.data() + image.rgba.size();
    for (std::uint8_t* pixel = image.rgba.data(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == kOpaque)
            continue;
        const auto scaled = [alpha](unsigned value) {
            // Adding half the divisor rounds to the nearest value: 10 at alpha 200 gives (2000 +
            // 127) / 255 = 8, where plain division would give 7.
            return static_cast<std::uint8_t>((value * alpha + kOpaque / 2) / kOpaque);
        };
        pixel[0] = scaled(pixel[0]);
        pixel[1] = scaled(pixel[1]);
        pixel[2] = scaled(pixel[2]);
    }
}

} // namespace

std::shared_ptr<Texture> Texture::load(const std::string& path) {
    auto bytes = readFile(path);
    const auto size = bytes ? measurePng(*bytes) : std::nullopt;
    if (!size) {
        logUnreadable(path);
        return nullptr;
    }
    // There is a size only if the bytes were read, so both can be dereferenced.
    return std::make_shared<Texture>(path, std::move(*bytes), *size);
}

Texture::Texture(std::string path, std::string encoded, ImageSize size)
    : path_(std::move(path)), encoded_(std::move(encoded)), size_(size) {}

std::optional<Rect> Texture::fractionsOf(PixelRect pixels) const {
    const auto fits = [](int start, int length, int limit) {
        // Subtracting from the limit avoids the overflow that start + length could cause with
        // large numbers.
        return start >= 0 && length >= 0 && length <= limit - start;
    };
    if (!fits(pixels.x, pixels.width, size_.width) || !fits(pixels.y, pixels.height, size_.height))
        return std::nullopt;
    const auto share = [](int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); };
    return Rect{share(pixels.x, size_.width), share(pixels.y, size_.height), share(pixels.width, size_.width),
                share(pixels.height, size_.height)};
}

bool Texture::decode(const BandVisitor& visitor) const {
    const bool whole = decodePng(encoded_, [&visitor](int firstRow, Image& band) {
        // The band is changed in place, so this must come before the visitor sees it.
        premultiply(band);
        visitor(firstRow, band);
    });
    if (!whole)
        logUnreadable(path_);
    return whole;
}

} // namespace engine
