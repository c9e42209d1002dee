// The caches of textures, sprite frames, frame animations and fonts, all addressed by name. A name that is not found
// is reported and gives null; nothing here fails in any other way.
#pragma once

#include "core/Geometry.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files;
class Font;
class Texture;

/// One picture within a texture.
struct Frame {
    std::string name;
    std::shared_ptr<Texture> texture;
    /// In design units, with the transparent margin that the sheet leaves out.
    Vec2 size;
    /// Where the stored pixels lie within `size`.
    Rect content;
    /// The stored pixels as fractions of the texture, measured from its top-left corner.
    Rect source;
};
using FramePtr = std::shared_ptr<const Frame>;

struct Animation {
    std::vector<FramePtr> frames;
    float secondsPerFrame = 0;

    [[nodiscard]] float seconds() const { return secondsPerFrame * static_cast<float>(frames.size()); }
};
using AnimationPtr = std::shared_ptr<const Animation>;

class Assets {
public:
    using MissingObserver = std::function<void(std::string_view name)>;

    explicit Assets(const Files& files);

    /// Adds the frames of a sheet: the property list at this full path and the ".png" file beside it.
    /// False, after one log line, when either cannot be read.
    bool loadSheet(const std::string& plistPath);
    /// Sprites that show one of the sheet's frames keep it.
    void unloadSheet(const std::string& plistPath);

    /// A frame of a loaded sheet, or else the whole of an image file of that name.
    [[nodiscard]] FramePtr frame(std::string_view name);
    /// Asks the loaded sheets without reporting a miss.
    [[nodiscard]] bool hasFrame(std::string_view name) const;

    void addAnimation(const std::string& name, Animation animation);
    void removeAnimation(std::string_view name);
    void removeAllAnimations();
    [[nodiscard]] AnimationPtr animation(std::string_view name);

    [[nodiscard]] std::shared_ptr<const Font> font(std::string_view name);

    /// Drops the image files and fonts that nothing shows. Loaded sheets stay.
    void removeUnusedTextures();
    /// Drops the frames that no sprite and no animation uses.
    void removeUnusedFrames();

    /// Logs the name the first time, and tells the observer every time.
    void reportMissing(std::string_view name);
    void observeMissing(MissingObserver observer);

private:
    template <typename T>
    using ByName = std::map<std::string, T, std::less<>>;

    struct Sheet {
        std::string path;
        ByName<FramePtr> frames;
    };

    [[nodiscard]] FramePtr sheetFrame(std::string_view name) const;
    template <typename T, typename Load>
    [[nodiscard]] T cachedFile(ByName<T>& cache, std::string_view name, Load load);

    const Files& files_;
    std::vector<Sheet> sheets_; // The newest first: it decides what a shared name means.
    ByName<FramePtr> images_;
    ByName<AnimationPtr> animations_;
    ByName<std::shared_ptr<const Font>> fonts_;
    std::set<std::string, std::less<>> reported_;
    MissingObserver observer_;
};

} // namespace engine
