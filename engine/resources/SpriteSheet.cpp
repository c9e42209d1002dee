/*
 * Builds frames that tie a texture to the part of it to draw and to measures in design units. A
 * sheet's list is read first, then the picture beside it, and then its entries are turned into
 * frames one by one. The first entry that fails drops the whole sheet, so a caller never receives
 * part of one. All frames of a sheet share one texture.
 */
#include "resources/SpriteSheet.h"

#include "core/Log.h"
#include "resources/PropertyList.h"
#include "resources/Texture.h"

#include <filesystem>

namespace engine {
namespace {

/// Keeps every size in design units finite.
constexpr float kLeastDensity = 1.0f / 1024;

FramePtr makeFrame(const std::string& name, const Dictionary& entry, const std::shared_ptr<Texture>& texture) {
    const PixelRect pixels{entry.integer("x"), entry.integer("y"), entry.integer("width"), entry.integer("height")};
    const auto source = texture->fractionsOf(pixels);
    const float density = entry.contains("density") ? entry.number("density") : 1;
    const Vec2 margin{entry.integer("left"), entry.integer("top")};
    const Vec2 stored{pixels.width, pixels.height};
    const Vec2 reach = margin + stored;
    const Vec2 whole{entry.contains("sourceWidth") ? static_cast<float>(entry.integer("sourceWidth")) : reach.x,
                     entry.contains("sourceHeight") ? static_cast<float>(entry.integer("sourceHeight")) : reach.y};
    const bool withinWhole = margin.x >= 0 && margin.y >= 0 && reach.x <= whole.x && reach.y <= whole.y;
    if (!source || !withinWhole || density < kLeastDensity)
        return nullptr;

    // The top margin counts downwards, but this rectangle's y counts from the bottom, so y is the
    // height left below the stored pixels. With top 10, height 50, sourceHeight 100 and density 2,
    // reach.y is 60 and y is (100 - 60) / 2 = 20.
    const Rect content{margin.x / density, (whole.y - reach.y) / density, stored.x / density, stored.y / density};
    return std::make_shared<Frame>(Frame{name, texture, {whole.x / density, whole.y / density}, content, *source});
}

} // namespace

std::optional<FramesByName> readSheet(const std::string& plistPath) {
    const auto root = readPropertyList(plistPath);
    if (!root)
        return std::nullopt;
    if (!root->contains("frames")) {
        logLine("The sheet %s has no frames", plistPath.c_str());
        return std::nullopt;
    }
    // "bees.plist" leads to "bees.png" in the same directory.
    const auto texture = Texture::load(std::filesystem::path(plistPath).replace_extension(".png"));
    if (!texture)
        return std::nullopt;

    FramesByName frames;
    const Dictionary& entries = root->dictionary("frames");
    for (const std::string& name : entries.keys()) {
        FramePtr frame = makeFrame(name, entries.dictionary(name), texture);
        if (!frame) {
            logLine("The sheet %s has impossible measures for %s", plistPath.c_str(), name.c_str());
            return std::nullopt;
        }
        frames.emplace(name, std::move(frame));
    }
    return frames;
}

FramePtr readImageFrame(std::string_view name, const std::string& path) {
    const auto texture = Texture::load(path);
    if (!texture)
        return nullptr;
    const Vec2 size{texture->size().width, texture->size().height};
    // Nothing is trimmed here, so the content fills the frame, and the source, being in fractions,
    // runs from 0 to 1.
    return std::make_shared<Frame>(Frame{std::string(name), texture, size, {0, 0, size.x, size.y}, {0, 0, 1, 1}});
}

} // namespace engine
