/*
 * Builds a window's frame from a table of layouts indexed by the frame type. The frame is a
 * nine-slice picture in the middle of the screen; the curtain and four lamp strips are added as
 * its children, so they are placed in its own coordinates and follow its scale. The box that comes
 * back is what closeButtonPlacement expects for the same type.
 */
#include "lobby/WindowFrame.h"

#include <array>

namespace slots {
namespace {

struct LampStrip {
    const char* animation;
    // Decides how far the strip reaches over the edge: 0.78 upwards at the top edge leaves 78
    // percent of its height inside the frame, and 0.22 at the bottom edge does the same there.
    Vec2 anchor;
    /// From the middle of the strip's edge of the frame.
    Vec2 offset{};
};

struct Curtain {
    // Null means that the layout has no curtain.
    const char* frame = nullptr;
    Vec2 anchor{};
    /// In fractions of the frame's size.
    Vec2 at{};
};

struct FrameLayout {
    const char* picture;
    Vec2 size;
    // The width of the border, on both axes, that the nine-slice keeps unstretched.
    float inset;
    Curtain curtain{};
    LampStrip top;
    LampStrip bottom;
    LampStrip left;
    LampStrip right;
    bool rightMirrored = false;
};

constexpr const char* kPlainFrame = "Okno_bg_type_3_WarningWindow.png";
constexpr const char* kLampsAcross = "lamparamka_w821_1.png";
constexpr const char* kLampsUpright = "lamparamka_h1150_1.png";

/// In the order of `FrameType`.
constexpr std::array<FrameLayout, 4> kLayouts{{
    {.picture = kPlainFrame,
     .size = {420, 590},
     .inset = 80,
     .curtain = {"shtor.png", {0.5f, 0.5f}, {0.5f, 0.55f}},
     .top = {"lampa_w_1", {0.5f, 0.78f}},
     .bottom = {"lampa_w_1d", {0.5f, 0.22f}},
     .left = {"lampa_h_1", {0.48f, 0.5f}},
     .right = {"lampa_h_1", {0.52f, 0.5f}},
     .rightMirrored = true},
    {.picture = kPlainFrame,
     .size = {670, 350},
     .inset = 100,
     .top = {"lampa_w_2", {0.5f, 0.62f}, {0, -16}},
     .bottom = {"lampa_w_2", {0.5f, 0.38f}, {0, 16}},
     .left = {"lampa_h_3", {0.5f, 0.5f}, {1, -2}},
     .right = {"lampa_h_3", {0.5f, 0.5f}, {-1, -2}}},
    {.picture = kPlainFrame,
     .size = {670, 590},
     .inset = 100,
     .top = {"lampa_w_2", {0.5f, 0.78f}},
     .bottom = {"lampa_w_2d", {0.5f, 0.22f}},
     .left = {"lampa_h_1", {0.45f, 0.5f}},
     .right = {"lampa_h_1", {0.55f, 0.5f}, {0, -2}}},
    {.picture = "circle_ramka_rubber.png",
     .size = {988, 720},
     .inset = 80,
     .curtain = {"shtor_spin.png", {-0.003f, -0.07f}, {0, 0}},
     .top = {"lamps_1k", {0.5f, 0.78f}},
     .bottom = {"lamps_1k", {0.5f, 0.22f}},
     .left = {"lamps_v1kd", {0.45f, 0.5f}},
     .right = {"lamps_v1k", {0.55f, 0.5f}, {0, -2}}},
}};

void addLamps(Node& frame, Vec2 edge, const char* firstPicture, const LampStrip& strip, bool mirrored) {
    const Vec2 at = frame.pointAt(edge.x, edge.y) + strip.offset;
    // The picture passed in stays only if the animation is missing or has no frames; otherwise the
    // animation's first frame replaces it at once.
    auto& lamps = frame.add<Sprite>({.at = at, .anchor = strip.anchor, .z = 1}, firstPicture);
    // A strip takes its length from its animation, which starts only with the next step.
    if (const AnimationPtr animation = assets().animation(strip.animation); animation && !animation->frames.empty())
        lamps.setFrame(animation->frames.front());
    lamps.setFlipped(false, mirrored);
    lamps.run(forever(animate(strip.animation)));
}

} // namespace

Rect addWindowFrame(Node& window, FrameType type) {
    // The enum's value is the index, so a new type needs its row at the same position; a value
    // beyond the table throws.
    const FrameLayout& layout = kLayouts.at(static_cast<std::size_t>(type));
    const Vec2 centre{midX(), SM::returnWinSizeHeight() / 2};
    // The size is given before scaling. The box returned at the end is measured on the finished
    // frame, so callers need not repeat the calculation.
    auto& frame = window.add<NineSlice>({.at = centre, .scale = uiScale(), .z = window_z::kFrame}, layout.picture,
                                        layout.size, Vec2{layout.inset, layout.inset});
    if (const Curtain& curtain = layout.curtain; curtain.frame)
        frame.add<Sprite>({.at = frame.pointAt(curtain.at.x, curtain.at.y), .anchor = curtain.anchor}, curtain.frame);

    // All four strips share one z-order, so the upright ones have to be added last to lie over the
    // ends of these two.
    addLamps(frame, {0.5f, 1}, kLampsAcross, layout.top, true);
    addLamps(frame, {0.5f, 0}, kLampsAcross, layout.bottom, false);
    // These two carry the corner pieces, which hide the ends of the others.
    addLamps(frame, {0, 0.5f}, kLampsUpright, layout.left, false);
    addLamps(frame, {1, 0.5f}, kLampsUpright, layout.right, layout.rightMirrored);
    return frame.box();
}

Placement closeButtonPlacement(FrameType type, const Rect& frame) {
    // The wheel's frame nearly fills the screen, so its button stands inside the corner.
    const Vec2 at = type == FrameType::Wheel ? fromMiddle(0.595f, 0.94f) : frame.at(1, 1);
    // An anchor of 0.6 puts 60 percent of the button to the left of and below the point, so it
    // sits slightly inwards from the corner.
    return {.at = at, .anchor = {0.6f, 0.6f}, .scale = uiScale(), .z = window_z::kCloseButton};
}

} // namespace slots
