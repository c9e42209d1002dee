/*
 * Loads a font in two stages. The text is first split into dictionaries, one for each line of
 * interest, and checked for completeness; only then is the page's texture loaded and each glyph
 * line turned into texture fractions and scaled measures. A glyph that cannot be made refuses the
 * whole font, so a loaded font is never partly filled.
 */
#include "resources/Font.h"

#include "core/Log.h"
#include "resources/Files.h"
#include "resources/PropertyList.h"
#include "resources/Texture.h"

#include <filesystem>
#include <iomanip>
#include <sstream>

namespace engine {
namespace {

/// The lines of a font file, each as its `name=value` fields.
struct Description {
    Dictionary common;
    Dictionary page;
    Dictionary chars;
    std::vector<Dictionary> glyphs;

    /// A file that was cut short has fewer glyphs than it announces, or a last one without its last measure.
    [[nodiscard]] bool whole() const {
        // Without a `chars` line the count reads as 0, and one glyph is then enough.
        return common.integer("lineHeight") > 0 && page.contains("file") && !glyphs.empty() &&
               std::ssize(glyphs) >= chars.integer("count") && glyphs.back().contains("xadvance");
    }
};

Dictionary readFields(std::istream& line) {
    constexpr int kMostFields = 32;
    Dictionary fields;
    std::string name;
    std::string value;
    // A value is a bare word or a quoted text that may hold spaces: `face="Two Words" size=32`
    // gives `Two Words` and `32`.
    for (int count = 0; count < kMostFields && std::getline(line >> std::ws, name, '=') >> std::quoted(value); ++count)
        fields.set(name, value);
    return fields;
}

// Lines of other kinds are skipped. Empty text gives a description that is not whole, which is how
// `load` refuses a file that it could not read.
Description describe(const std::string& text) {
    Description description;
    std::istringstream lines(text);
    for (std::string content; std::getline(lines, content);) {
        std::istringstream line(content);
        std::string kind;
        line >> kind;
        if (kind == "common")
            description.common = readFields(line);
        else if (kind == "page")
            description.page = readFields(line);
        else if (kind == "chars")
            description.chars = readFields(line);
        else if (kind == "char")
            description.glyphs.push_back(readFields(line));
    }
    return description;
}

std::optional<Glyph> makeGlyph(const Dictionary& fields, const Texture& texture, float density) {
    const auto source = texture.fractionsOf(
        {fields.integer("x"), fields.integer("y"), fields.integer("width"), fields.integer("height")});
    if (!source)
        return std::nullopt;
    const auto units = [&](std::string_view name) { return fields.number(name) / density; };
    // The file measures down from the top of the line, while y grows upwards here. With density 2,
    // a `yoffset` of 10 and a height of 40 give -5 - 20 = -25.
    const Rect target{units("xoffset"), -units("yoffset") - units("height"), units("width"), units("height")};
    return Glyph{*source, target, units("xadvance")};
}

std::nullptr_t refuse(const std::string& path) {
    logLine("Cannot read the font %s", path.c_str());
    return nullptr;
}

} // namespace

std::shared_ptr<const Font> Font::load(const std::string& path) {
    const Description description = describe(readFile(path).value_or(""));
    // A missing number would read as 0 and be divided by, so a missing density counts as 1.
    const float density = description.common.contains("density") ? description.common.number("density") : 1;
    if (!description.whole() || density <= 0)
        return refuse(path);

    auto font = std::make_shared<Font>();
    const std::filesystem::path page = description.page.text("file");
    // Any folder in the page's name is dropped, so the texture is sought beside the font file.
    font->texture_ = Texture::load(std::filesystem::path(path).replace_filename(page.filename()));
    if (!font->texture_)
        return nullptr;
    font->lineHeight_ = description.common.number("lineHeight") / density;
    for (const Dictionary& fields : description.glyphs) {
        const auto glyph = makeGlyph(fields, *font->texture_, density);
        if (!glyph)
            return refuse(path);
        // A repeated `id` keeps the last glyph.
        font->glyphs_[static_cast<char32_t>(fields.integer("id"))] = *glyph;
    }
    return font;
}

// The pointer leads into the font's own map, so it must not outlive the font.
const Glyph* Font::glyph(char32_t character) const {
    const auto found = glyphs_.find(character);
    return found != glyphs_.end() ? &found->second : nullptr;
}

} // namespace engine
