// The scene of `bench sprites`, which the engine and the bare loop both draw.
#pragma once

#include "core/Geometry.h"
#include "resources/Image.h"

#include <array>

namespace bench {

inline constexpr engine::ImageSize kSceneSize{1024, 768};
inline constexpr int kSpriteSide = 32;

inline engine::Vec2 spriteCentre(int sprite, int frame) {
    return {(37 * sprite + frame * (1 + sprite % 3)) % kSceneSize.width,
            (53 * sprite + sprite / 7 + frame * (1 + sprite % 5)) % kSceneSize.height};
}

inline float spriteDegrees(int sprite, int frame) {
    return static_cast<float>((7 * sprite + 2 * frame) % 360);
}

/// Shades of red and green that differ from pixel to pixel.
inline engine::Image shadedImage(engine::ImageSize size, std::uint8_t alpha) {
    engine::Image image{size.width, size.height, {}};
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const auto red = static_cast<std::uint8_t>(255 * x / size.width);
            const auto green = static_cast<std::uint8_t>(255 * y / size.height);
            image.rgba.insert(image.rgba.end(), {red, green, 128, alpha});
        }
    }
    return image;
}

} // namespace bench
