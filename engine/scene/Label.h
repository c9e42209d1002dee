// Text in a bitmap font, anchored at its centre. Its size is that of its lines; its tint and opacity reach the glyphs.
#pragma once

#include "scene/Node.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;

/// How the lines of a label stand to each other.
enum class Align { Left, Centre, Right };

class Label : public Node {
public:
    Label(std::string text, std::string_view font, Align align = Align::Left);

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string text);
    /// Scales it down, if need be, until it is no wider than this in its parent.
    void shrinkToFit(float width);

protected:
    void draw(Canvas& canvas, const Transform& toWindow) const override;

private:
    void layOut();

    std::string text_;
    std::shared_ptr<const Font> font_;
    Align align_;
    std::vector<float> lineWidths_;
};

} // namespace engine
