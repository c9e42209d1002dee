// What nearly every screen of the game needs: the engine's scene graph, the registry, and the terms of its layouts.
#pragma once

#include "Runtime.h"
#include "core/Log.h"
#include "scene/Button.h"
#include "scene/ColorLayer.h"
#include "scene/Label.h"
#include "scene/Sprite.h"

#include "foundation/Coins.h"
#include "foundation/SM.h"

namespace slots {

using namespace engine;

// Layouts are designed for 1024 x 768. Positions are fractions of the window; sizes are design units times uiScale().
[[nodiscard]] inline float winWidth() {
    return static_cast<float>(SM::returnWinSizeWidth());
}
[[nodiscard]] inline float winHeight() {
    return static_cast<float>(SM::returnWinSizeHeight());
}
[[nodiscard]] inline float uiScale() {
    return SM::returnWinSize_o_size();
}
/// Half the window's width, in whole pixels.
[[nodiscard]] inline float midX() {
    const int half = SM::returnWinSizeWidth() / 2;
    return static_cast<float>(half);
}
/// The point at these fractions of the window's width and height.
[[nodiscard]] inline Vec2 onScreen(float across, float up) {
    return {across * winWidth(), up * winHeight()};
}
/// A point measured in window heights, from the middle of the bottom edge: it keeps its place in the art at any width.
[[nodiscard]] inline Vec2 fromMiddle(float across, float up) {
    return {midX() + across * winHeight(), up * winHeight()};
}

/// The x that lies this fraction of the design's width to the right of the middle.
[[nodiscard]] inline float acrossDesign(float fraction) {
    return midX() + fraction * SM::kDesignSize.x * uiScale();
}

/// A number from 0 to `count` - 1, drawn with `arc4random`.
[[nodiscard]] inline int randomBelow(int count) {
    return static_cast<int>(rng().arc4random() % static_cast<std::uint32_t>(count));
}

/// Plays an effect once, if sounds are on.
void playSound(const std::string& name);
/// The same as a step of a sequence.
[[nodiscard]] inline Action sound(std::string name) {
    return call([name = std::move(name)] { playSound(name); });
}

inline constexpr const char* kClickSound = "All_click.wav";

namespace font {
inline constexpr const char* kText = "myr.fnt";
inline constexpr const char* kPanel = "FranklinGitikDemi40pt.fnt";
inline constexpr const char* kScore = "score30pt.fnt";
inline constexpr const char* kDigits = "Didits.fnt";
inline constexpr const char* kGold = "GOLDF.fnt";
inline constexpr const char* kPrice = "StoreWhiteFont.fnt";
inline constexpr const char* kWarning = "impact.fnt";
} // namespace font

namespace color {
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kRed{255, 0, 0};
/// The tint of something that cannot be used yet.
inline constexpr Color kGreyedOut{128, 128, 128};
} // namespace color

} // namespace slots
