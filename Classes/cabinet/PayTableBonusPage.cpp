/*
 * Shares out a page from the outside in: the height among the rows by their weights, then each
 * row's width among its items. Pictures, symbols, arrows and captions get fixed widths, and the
 * texts divide what remains. Each item then goes into its box through PayTablePage, which shrinks
 * it to fit.
 */
#include "cabinet/PayTableBonusPage.h"

#include <algorithm>

namespace slots {
namespace {

constexpr float kRowGap = 4;
constexpr float kDividerHeight = 8;
constexpr Vec2 kPlatePadding{10, 4};
constexpr float kItemGap = 10;
constexpr float kPictureAspect = 1.5f;
/// The share of a row's width that its pictures may take together.
constexpr float kPicturesShare = 0.44f;
constexpr float kWidestPicture = 300;
constexpr float kWidestBesideCaption = 220;
constexpr float kHeadingHeight = 34;
constexpr float kMarginWidth = 26;

// Returns a float because the callers divide by the count.
template <typename Kind>
float countOf(const story::Row& row) {
    return static_cast<float>(
        std::ranges::count_if(row.items, [](const story::Item& item) { return std::holds_alternative<Kind>(item); }));
}

/// A text has no width of its own.
struct WidthOf {
    float picture;

    float operator()(const story::Picture&) const { return picture; }
    float operator()(const story::Symbol&) const { return 70; }
    float operator()(const story::Arrow&) const { return 52; }
    float operator()(const story::Caption&) const { return 150; }
    // Zero takes nothing away when the fixed widths are summed; `addRow` works out the real width.
    float operator()(const story::Text&) const { return 0; }
};

// Together with `WidthOf`, this has to accept every alternative of `story::Item`; `std::visit`
// does not compile if one is missing.
struct AddItem {
    PayTablePage& page;
    const Dictionary& symbolFrames;
    Rect box;

    void operator()(const story::Picture& picture) const { page.addPicture(picture.frame, box); }
    void operator()(const story::Arrow& arrow) const { page.addPicture(arrow.frame, box); }
    void operator()(const story::Caption& caption) const { page.addHeading(caption.words, box); }

    void operator()(const story::Symbol& symbol) const {
        // The name takes the lower 42 percent and the picture the rest: in a box 100 high, 42 and
        // 58.
        const float split = box.height * 0.42f;
        page.addPicture(symbolFrames.text(std::to_string(symbol.code)),
                        {box.x, box.y + split, box.width, box.height - split});
        page.addHeading(symbol.name, {box.x, box.y, box.width, split});
    }

    void operator()(const story::Text& text) const {
        // The room for the heading is kept free at the top, but the heading itself sits on the
        // body's real top edge. In a box 100 high the body gets 66; if it turns out 40 high, it
        // ends at 53, and the heading stands from 53 to 87.
        const float headingHeight = text.heading ? kHeadingHeight : 0;
        const float marginWidth = text.margin ? kMarginWidth : 0;
        Label& body =
            page.addText(text.body, {box.x + marginWidth, box.y, box.width - marginWidth, box.height - headingHeight},
                         text.margin ? Align::Left : Align::Centre);
        if (text.heading)
            page.addHeading(text.heading, {box.x, body.box().top(), box.width, headingHeight});
        if (text.margin) {
            Label& margin = page.addHeading(text.margin, box);
            // Replaces the scale that `addHeading` chose, so that the lines in the margin keep
            // level with those of the body. The top-left anchor then pins both to the same upper
            // edge.
            margin.setScale(body.scale());
            margin.setAnchor({0, 1});
            margin.setPosition({box.x, body.box().top()});
        }
    }
};

void addRow(PayTablePage& page, const story::Row& row, Rect plate, const Dictionary& symbolFrames) {
    page.addPlate(plate);
    const Rect inner{plate.x + kPlatePadding.x, plate.y + kPlatePadding.y, plate.width - 2 * kPlatePadding.x,
                     plate.height - 2 * kPlatePadding.y};
    // The maximum avoids dividing by zero in a row without pictures. Two pictures in a row 810
    // wide may take 178.2 each, but if the row is 100 high, the aspect limits them to 150.
    const float picturesRoom = inner.width * kPicturesShare / std::max(1.0f, countOf<story::Picture>(row));
    const float widest = countOf<story::Caption>(row) > 0 ? kWidestBesideCaption : kWidestPicture;
    const WidthOf widthOf{std::min({inner.height * kPictureAspect, picturesRoom, widest})};

    // Counts the gaps between items. A row needs at least one item, since `size() - 1` is
    // unsigned.
    float textRoom = inner.width - kItemGap * static_cast<float>(row.items.size() - 1);
    for (const story::Item& item : row.items)
        textRoom -= std::visit(widthOf, item);

    // A row without a text is centred.
    const float texts = countOf<story::Text>(row);
    float left = inner.x + (texts > 0 ? 0 : textRoom / 2);
    for (const story::Item& item : row.items) {
        // The division is reached only for a text, so `texts` is at least 1 here.
        const float width = std::holds_alternative<story::Text>(item) ? textRoom / texts : std::visit(widthOf, item);
        std::visit(AddItem{page, symbolFrames, {left, inner.y, width, inner.height}}, item);
        left += width + kItemGap;
    }
}

} // namespace

void createBonusStranica(PayTablePage& page, const story::Page& story, const Dictionary& symbolFrames) {
    if (story.title)
        page.addHeading(story.title, PayTablePage::kHeadline);
    const Rect area = story.title ? PayTablePage::kBody : PayTablePage::kContent;

    float weights = 0;
    // Starts one gap too large because the loop takes off a gap for every row, though the last has
    // none below it. Three rows and one divider in 404 leave 404 + 4 - 12 - 8 = 388, which weights
    // of 1, 1 and 2 split into 97, 97 and 194.
    float rowsRoom = area.height + kRowGap;
    for (const story::Row& row : story.rows) {
        weights += row.weight;
        rowsRoom -= kRowGap + (row.belowDivider ? kDividerHeight : 0);
    }

    float top = area.top();
    for (const story::Row& row : story.rows) {
        if (row.belowDivider) {
            // The picture covers the divider's own strip and the gap above it.
            top -= kDividerHeight;
            page.addPicture("Pay_Table_Razdelitel.png",
                            Rect{area.x, top, area.width, kDividerHeight + kRowGap}.grown(2));
        }
        const float height = rowsRoom * row.weight / weights;
        addRow(page, row, {area.x, top - height, area.width, height}, symbolFrames);
        top -= height + kRowGap;
    }
}

} // namespace slots
