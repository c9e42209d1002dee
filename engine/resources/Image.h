// Pixels in memory, and their PNG form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    /// Four bytes a pixel, the top row first.
    std::vector<std::uint8_t> rgba;
};

struct ImageSize {
    int width = 0;
    int height = 0;
};

inline constexpr int kLongestImageSide = 4096;

/// Checks the header, the size limit and the ending of a PNG file without decoding its pixels.
[[nodiscard]] std::optional<ImageSize> measurePng(std::string_view bytes);
[[nodiscard]] std::optional<Image> decodePng(std::string_view bytes);
[[nodiscard]] bool writePng(const std::string& path, const Image& image);

} // namespace engine
