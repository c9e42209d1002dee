#include "cabinet/CabinetPicture.h"

#include <algorithm>

namespace slots {
namespace {

/// How far the frame's shadow and ornaments may reach over the reel field, in design units.
constexpr float kFrameReach = 30;
/// The top panel is opaque down to here.
constexpr float kUnderTopPanel = 62;

} // namespace

void CabinetPicture::draw(Canvas& canvas, const Transform& toWindow) const {
    const Rect field = reelField_.box();
    const Vec2 corner = (field.at(0, 0) - box().at(0, 0)) * (1 / scale().x);
    const Rect clear = Rect{corner.x, corner.y, reelField_.size().x, reelField_.size().y}.grown(-kFrameReach);
    if (!frame() || clear.width <= 0 || clear.height <= 0) {
        Sprite::draw(canvas, toWindow);
        return;
    }

    const Rect below{0, 0, size().x, clear.bottom()};
    const float top = std::min(size().y, (winHeight() - box().bottom()) / scale().y - kUnderTopPanel);
    const Rect above{0, clear.top(), size().x, std::max(top - clear.top(), 0.0f)};
    const Rect left{0, clear.y, clear.left(), clear.height};
    const Rect right{clear.right(), clear.y, size().x - clear.right(), clear.height};
    for (const Rect& part : {below, above, left, right})
        drawPart(canvas, toWindow, part, part);
}

} // namespace slots
