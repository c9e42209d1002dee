// Pixels in memory, and their PNG form.
#pragma once

#include <cstdint>
#include <functional>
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

using BandVisitor = std::function<void(int firstRow, Image& band)>;

inline constexpr int kLongestImageSide = 4096;

/// Checks the header, the size limit and the ending of a PNG file without decoding its pixels.
[[nodiscard]] std::optional<ImageSize> measurePng(std::string_view bytes);
[[nodiscard]] std::optional<Image> decodePng(std::string_view bytes);
/// Hands over the pixels a band of rows at a time, from the top: for a large sheet that is much faster than filling
/// fresh memory with all of them. False when the file turns out to be damaged.
[[nodiscard]] bool decodePng(std::string_view bytes, const BandVisitor& visitor);
[[nodiscard]] bool writePng(const std::string& path, const Image& image);

} // namespace engine
