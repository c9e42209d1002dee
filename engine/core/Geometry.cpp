/*
 * Measures lengths and angles and finds the upright box around a transformed rectangle.
 */
#include "core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const {
    return std::hypot(x, y);
}

float Vec2::angleTo(Vec2 other) const {
    return std::abs(std::atan2(x * other.y - y * other.x, x * other.x + y * other.y));
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 corner = apply(Vec2{rect.x, rect.y});
    const Vec2 across{a * rect.width, b * rect.width};
    const Vec2 up{c * rect.height, d * rect.height};
    // Negative edge components pull the box's origin back: across.x = -2 and up.x = 3 start it 2
    // left of the corner, 5 wide.
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

} // namespace engine
