// A picture file in memory. It stays encoded until a renderer asks for its pixels, so a game that is not drawn never
// pays for decoding, and a lost GL context can be refilled.
#pragma once

#include "core/Geometry.h"
#include "resources/Image.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

/// Pixels of a texture, from its top-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Texture {
public:
    /// Null, after one log line, when the file is not a whole PNG within the size limit.
    [[nodiscard]] static std::shared_ptr<Texture> load(const std::string& path);

    Texture(std::string path, std::string encoded, ImageSize size);

    [[nodiscard]] ImageSize size() const { return size_; }
    /// The same pixels as fractions of the texture; nothing when they do not all lie within it.
    [[nodiscard]] std::optional<Rect> fractionsOf(PixelRect pixels) const;
    /// With premultiplied alpha. False, after one log line, when the pixels turn out to be damaged.
    [[nodiscard]] bool decode(const BandVisitor& visitor) const;

private:
    std::string path_;
    std::string encoded_;
    ImageSize size_;
};

} // namespace engine
