// One page of the pay table: its window frame, and the means to fit texts and pictures into boxes on it. Boxes are in
// design units from the frame's bottom-left corner.
#pragma once

#include "foundation/Prelude.h"

namespace slots {

class PayTablePage : public NineSlice {
public:
    /// The part of the frame above the buttons.
    static constexpr Rect kContent{34, 90, 830, 448};
    /// The top of the content, where headings stand.
    static constexpr Rect kHeadline{34, 496, 830, 42};
    /// What the headline leaves.
    static constexpr Rect kBody{34, 90, 830, 404};
    static constexpr float kTextScale = 0.72f;

    PayTablePage();

    /// Nothing is enlarged beyond its designed size; whatever is too large for its box shrinks.
    Sprite& addPicture(std::string_view frame, Rect box);
    Label& addHeading(std::string text, Rect box);
    /// `Align::Left` also moves the text to the box's left edge.
    Label& addText(std::string text, Rect box, Align align);
    /// A darker ground that groups what stands on it.
    void addPlate(Rect box);
};

} // namespace slots
