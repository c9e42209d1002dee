/*
 * Fills a rectangle with one tint by drawing a quad without a texture; its size is the window's at
 * construction.
 */
#include "scene/ColorLayer.h"

#include "Runtime.h"
#include "scene/Canvas.h"

namespace engine {

ColorLayer::ColorLayer(Color color, std::uint8_t opacity) {
    setSize(director().windowSize());
    setColor(color);
    setOpacity(opacity);
}

void ColorLayer::draw(Canvas& canvas, const Transform& toWindow) const {
    canvas.drawQuad(nullptr, {}, {0, 0, size().x, size().y}, toWindow, color(), opacity());
}

} // namespace engine
