/*
 * Scales texts and pictures to fit given boxes and stacks them by z: plates at the default,
 * pictures at 1, texts and headings at 2.
 */
#include "cabinet/PayTablePage.h"

#include <algorithm>

namespace slots {
namespace {

constexpr Vec2 kFrameSize{898, 564};
constexpr Vec2 kFrameInsets{100, 100};
constexpr Vec2 kPlateInsets{18, 18};
constexpr Color kHeadingColor{255, 214, 74};

// One scale serves both axes, so proportions are kept. A node of no size is only positioned, which
// avoids dividing by zero.
template <std::derived_from<Node> T>
T& fit(T& node, Rect box, float largestScale) {
    const Vec2 size = node.size();
    if (size.x > 0 && size.y > 0)
        node.setScale(std::min({largestScale, box.width / size.x, box.height / size.y}));
    node.setPosition(box.centre());
    return node;
}

} // namespace

PayTablePage::PayTablePage() : NineSlice("PayTableWindow.png", kFrameSize, kFrameInsets) {}

Sprite& PayTablePage::addPicture(std::string_view frame, Rect box) {
    return fit(add<Sprite>({.z = 1}, frame), box, 1);
}

Label& PayTablePage::addHeading(std::string text, Rect box) {
    return fit(add<Label>({.z = 2, .color = kHeadingColor}, std::move(text), font::kText, Align::Centre), box, 1.1f);
}

Label& PayTablePage::addText(std::string text, Rect box, Align align) {
    Label& label = fit(add<Label>({.z = 2}, std::move(text), font::kText, align), box, kTextScale);
    // Has to follow `fit`, which centres the label; the scale it chose is kept.
    if (align == Align::Left) {
        label.setAnchor({0, 0.5f});
        label.setPosition(box.at(0, 0.5f));
    }
    return label;
}

void PayTablePage::addPlate(Rect box) {
    add<NineSlice>({.at = box.centre()}, "Pay_Table_plate.png", Vec2{box.width, box.height}, kPlateInsets);
}

} // namespace slots
