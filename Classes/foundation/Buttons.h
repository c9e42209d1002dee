// The one way in which the game builds a button from its frames.
#pragma once

#include "foundation/Prelude.h"

namespace slots {

/// Frame names. A caption is a second frame centred on the background; a picture left out falls back to the normal one.
struct ButtonArt {
    std::string_view normal{};
    std::string_view pressed{};
    std::string_view disabled{};
    std::string_view caption{};
    std::string_view pressedCaption{};
    float pressedScale = 1;
};

/// The tag of the caption within each of a button's faces.
inline constexpr int kCaptionTag = 1;

Button& addButton(Node& parent, const Placement& placement, const ButtonArt& art, Callback onTap,
                  int priority = Button::kDefaultPriority);
void setButtonArt(Button& button, const ButtonArt& art);

} // namespace slots
