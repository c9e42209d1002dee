/*
 * Looks up frames, animations and fonts by name and shares them through reference-counted
 * pointers. Frames come from loaded sheets first, then from image files, which are read on demand
 * and cached as fonts are. Every failed lookup ends in `reportMissing`, which logs a name once.
 * The Files object is held by reference and must outlive this one.
 */
#include "resources/Assets.h"

#include "core/Log.h"
#include "resources/Files.h"
#include "resources/Font.h"
#include "resources/SpriteSheet.h"

namespace engine {
namespace {

template <typename Cache>
void dropUnused(Cache& cache) {
    // A count of 1 means that only the cache holds the entry. Failed files are null and count 0,
    // so they go too and are tried again at the next request.
    std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

} // namespace

Assets::Assets(const Files& files) : files_(files) {}

bool Assets::loadSheet(const std::string& plistPath) {
    // Reading comes first, so a failure leaves an earlier load of the same sheet in place.
    auto frames = readSheet(plistPath);
    if (!frames)
        return false;
    unloadSheet(plistPath);
    sheets_.insert(sheets_.begin(), {plistPath, std::move(*frames)});
    return true;
}

void Assets::unloadSheet(const std::string& plistPath) {
    std::erase_if(sheets_, [&](const Sheet& sheet) { return sheet.path == plistPath; });
}

FramePtr Assets::sheetFrame(std::string_view name) const {
    for (const Sheet& sheet : sheets_) {
        if (const auto found = sheet.frames.find(name); found != sheet.frames.end())
            return found->second;
    }
    return nullptr;
}

/// A file that cannot be read is cached as null, so that it is read and logged only once.
template <typename T, typename Load>
T Assets::cachedFile(ByName<T>& cache, std::string_view name, Load load) {
    auto cached = cache.find(name);
    if (cached == cache.end()) {
        // A name with no file is not cached, so a later call searches again.
        if (const auto path = files_.find(name)) {
            cached = cache.emplace(name, load(*path)).first;
            // Marking the name here keeps `reportMissing` from adding a second log line.
            if (!cached->second)
                reported_.emplace(name);
        }
    }
    if (cached != cache.end() && cached->second)
        return cached->second;
    reportMissing(name);
    return nullptr;
}

FramePtr Assets::frame(std::string_view name) {
    if (FramePtr frame = sheetFrame(name))
        return frame;
    // The loader runs within this call, so capturing the view is enough.
    return cachedFile(images_, name, [name](const std::string& path) { return readImageFrame(name, path); });
}

bool Assets::hasFrame(std::string_view name) const {
    return sheetFrame(name) != nullptr;
}

void Assets::addAnimation(const std::string& name, Animation animation) {
    // Holders of an animation replaced here keep the old one.
    animations_[name] = std::make_shared<const Animation>(std::move(animation));
}

void Assets::removeAnimation(std::string_view name) {
    if (const auto found = animations_.find(name); found != animations_.end())
        animations_.erase(found);
}

void Assets::removeAllAnimations() {
    animations_.clear();
}

AnimationPtr Assets::animation(std::string_view name) {
    if (const auto found = animations_.find(name); found != animations_.end())
        return found->second;
    reportMissing(name);
    return nullptr;
}

std::shared_ptr<const Font> Assets::font(std::string_view name) {
    return cachedFile(fonts_, name, Font::load);
}

void Assets::removeUnusedTextures() {
    dropUnused(images_);
    dropUnused(fonts_);
}

void Assets::removeUnusedFrames() {
    dropUnused(images_);
    // A sheet stays listed with fewer frames; a dropped name is then sought as an image file until
    // the sheet is loaded again.
    for (Sheet& sheet : sheets_)
        dropUnused(sheet.frames);
}

void Assets::reportMissing(std::string_view name) {
    // The view may lack a terminating zero, so the stored copy is what gets logged.
    if (!reported_.contains(name))
        logLine("Missing: %s", reported_.emplace(name).first->c_str());
    if (observer_)
        observer_(name);
}

void Assets::observeMissing(MissingObserver observer) {
    observer_ = std::move(observer);
}

} // namespace engine
