// Points, rectangles, colours and affine transforms. The y axis points up.
#pragma once

#include <concepts>
#include <cstdint>

namespace engine {

template <typename T>
concept Number = std::integral<T> || std::floating_point<T>;

/// A point, an offset or a size.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    template <Number X, Number Y>
    constexpr Vec2(X across, Y up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

    [[nodiscard]] float length() const;
    /// The unsigned angle between two directions, in radians (0 to pi).
    [[nodiscard]] float angleTo(Vec2 other) const;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] constexpr float left() const { return x; }
    [[nodiscard]] constexpr float right() const { return x + width; }
    [[nodiscard]] constexpr float bottom() const { return y; }
    [[nodiscard]] constexpr float top() const { return y + height; }
    /// The point at these fractions of the width and the height.
    [[nodiscard]] constexpr Vec2 at(float across, float up) const { return {x + across * width, y + up * height}; }
    [[nodiscard]] constexpr Vec2 centre() const { return at(0.5f, 0.5f); }
    /// A point on an edge is outside.
    [[nodiscard]] constexpr bool contains(Vec2 p) const {
        return p.x > left() && p.x < right() && p.y > bottom() && p.y < top();
    }
    /// Moves each side outwards by `margin`, or inwards when it is negative.
    [[nodiscard]] constexpr Rect grown(float margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    [[nodiscard]] constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around a transformed rectangle.
    [[nodiscard]] Rect apply(const Rect& rect) const;

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        const Vec2 origin = outer.apply(Vec2{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
};

} // namespace engine
