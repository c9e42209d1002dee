// The frames of the windows, with their curtains and their strips of running lamps.
#pragma once

#include "foundation/Buttons.h"

namespace slots {

enum class FrameType { Announcement, Message, Settings, Wheel };

/// The z-orders within a window.
namespace window_z {
inline constexpr int kDimming = 1;
inline constexpr int kFrame = 50;
inline constexpr int kContent = 51;
inline constexpr int kCloseButton = 55;
inline constexpr int kAboveAll = 56;
} // namespace window_z

inline constexpr ButtonArt kCloseButtonArt{.normal = "BTN_Close_normal.png", .pressed = "BTN_Close_active.png"};

/// Adds the frame in the middle of the screen, and returns its box.
Rect addWindowFrame(Node& window, FrameType type);
[[nodiscard]] Placement closeButtonPlacement(FrameType type, const Rect& frame);

} // namespace slots
