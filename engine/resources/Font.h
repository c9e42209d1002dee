// A bitmap font: a BMFont text file and its one page of glyphs. Every measure is in design units, which are the file's
// pixels divided by the `density` of its `common` line. There is no kerning.
#pragma once

#include "core/Geometry.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class Texture;

struct Glyph {
    /// Fractions of the texture, from its top-left corner.
    Rect source;
    /// Measured from the pen, at the top of the line.
    Rect target;
    float advance = 0;
};

class Font {
public:
    /// Null, after one log line, when the file or its page cannot be read.
    [[nodiscard]] static std::shared_ptr<const Font> load(const std::string& path);

    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return texture_; }
    [[nodiscard]] float lineHeight() const { return lineHeight_; }
    /// Null when the font lacks the character.
    [[nodiscard]] const Glyph* glyph(char32_t character) const;

private:
    std::shared_ptr<Texture> texture_;
    float lineHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace engine
