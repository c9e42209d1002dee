/*
 * Measures and draws text glyph by glyph. Both jobs walk the text through the same function, so
 * they agree on lines and pen positions. The layout must be redone whenever the text changes,
 * because drawing looks up each line's width by its number.
 */
#include "scene/Label.h"

#include "Runtime.h"
#include "core/Utf8.h"
#include "resources/Font.h"
#include "scene/Canvas.h"

#include <algorithm>

namespace engine {
namespace {

/// Calls `visitor(glyph, line, pen)` for each character that the font has; `pen` is its distance from the line's start.
template <typename Visitor>
void forEachGlyph(std::string_view text, const Font& font, Visitor visitor) {
    std::size_t line = 0;
    float pen = 0;
    while (!text.empty()) {
        // A character that yields no value is shown as '?'. One that the font lacks is skipped and
        // does not move the pen.
        const char32_t character = takeCharacter(text).value_or(U'?');
        if (character == U'\n') {
            ++line;
            pen = 0;
        } else if (const Glyph* glyph = font.glyph(character)) {
            visitor(*glyph, line, pen);
            pen += glyph->advance;
        }
    }
}

/// How much of a line's spare width lies to its left.
float spareOnLeft(Align align) {
    if (align == Align::Left)
        return 0;
    return align == Align::Centre ? 0.5f : 1;
}

} // namespace

Label::Label(std::string text, std::string_view font, Align align)
    : text_(std::move(text)), font_(assets().font(font)), align_(align) {
    setAnchor({0.5f, 0.5f});
    layOut();
}

void Label::setText(std::string text) {
    text_ = std::move(text);
    layOut();
}

void Label::shrinkToFit(float width) {
    if (size().x > 0 && size().x * scale().x > width)
        setScale(width / size().x);
}

void Label::layOut() {
    if (!font_)
        return;
    // There is one more line than there are newlines, so even empty text has a width for
    // max_element to find.
    lineWidths_.assign(static_cast<std::size_t>(std::count(text_.begin(), text_.end(), '\n')) + 1, 0);
    // Each glyph overwrites its line's width, and the last one leaves the full width.
    forEachGlyph(text_, *font_,
                 [this](const Glyph& glyph, std::size_t line, float pen) { lineWidths_[line] = pen + glyph.advance; });
    setSize({*std::max_element(lineWidths_.begin(), lineWidths_.end()),
             font_->lineHeight() * static_cast<float>(lineWidths_.size())});
}

void Label::draw(Canvas& canvas, const Transform& toWindow) const {
    if (!font_)
        return;
    forEachGlyph(text_, *font_, [&](const Glyph& glyph, std::size_t line, float pen) {
        Rect target = glyph.target;
        // In a label 100 wide, a line of 60 starts at 20 when centred and at 40 when aligned
        // right.
        target.x += pen + (size().x - lineWidths_[line]) * spareOnLeft(align_);
        target.y += size().y - font_->lineHeight() * static_cast<float>(line);
        canvas.drawQuad(font_->texture(), glyph.source, target, toWindow, color(), opacity());
    });
}

} // namespace engine
