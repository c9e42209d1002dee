/*
 * Turns frames into textured quads. A plain sprite draws its stored content in one quad, while the
 * nine slices and the progress bar pair a part of the frame with a target rectangle and pass both
 * to drawPart, which leaves out the trimmed margin. Flipping goes into the transform, so it
 * mirrors the assembled picture as a whole.
 */
#include "scene/Sprite.h"

#include "Runtime.h"
#include "scene/Canvas.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

Rect overlap(const Rect& a, const Rect& b) {
    const float left = std::max(a.left(), b.left());
    const float bottom = std::max(a.bottom(), b.bottom());
    return {left, bottom, std::min(a.right(), b.right()) - left, std::min(a.top(), b.top()) - bottom};
}

/// Where `piece` lands when `from` is stretched over `to`.
Rect carried(const Rect& piece, const Rect& from, const Rect& to) {
    const float across = to.width / from.width;
    const float up = to.height / from.height;
    return {to.x + (piece.x - from.x) * across, to.y + (piece.y - from.y) * up, piece.width * across,
            piece.height * up};
}

/// Exchanges a y that points up for one that points down.
Rect upsideDown(const Rect& rect) {
    return {rect.x, -rect.top(), rect.width, rect.height};
}

/// The four cuts that divide a length into three slices. Ends that would overlap shrink until they meet.
std::array<float, 4> cuts(float length, float inset) {
    // With an inset of 30, a length of 100 is cut at 0, 30, 70, 100, and a length of 40 at 0, 20,
    // 20, 40.
    const float end = std::min(inset, length / 2);
    return {0, end, length - end, length};
}

} // namespace

Sprite::Sprite(std::string_view frame) {
    setAnchor({0.5f, 0.5f});
    setFrame(frame);
}

void Sprite::setFrame(std::string_view frame) {
    setFrame(assets().frame(frame));
}

void Sprite::setFrame(FramePtr frame) {
    frame_ = std::move(frame);
    setSize(frame_ ? frame_->size : Vec2{});
}

void Sprite::setFlipped(bool horizontally, bool vertically) {
    flippedHorizontally_ = horizontally;
    flippedVertically_ = vertically;
}

Transform Sprite::flipped(const Transform& toWindow) const {
    Transform result = toWindow;
    // Mirrors about the middle: at width 100, x 10 lands on 90, so the picture stays in its box.
    if (flippedHorizontally_)
        result = result * Transform{.a = -1, .tx = size().x};
    if (flippedVertically_)
        result = result * Transform{.d = -1, .ty = size().y};
    return result;
}

void Sprite::draw(Canvas& canvas, const Transform& toWindow) const {
    if (frame_)
        canvas.drawQuad(frame_->texture, frame_->source, frame_->content, flipped(toWindow), color(), opacity());
}

void Sprite::drawPart(Canvas& canvas, const Transform& toWindow, const Rect& part, const Rect& target) const {
    const Rect stored = overlap(part, frame_->content);
    if (stored.width <= 0 || stored.height <= 0)
        return;
    // The source's y points down, so both other rectangles are turned first: the bottom quarter of
    // the content maps to the last quarter of the source.
    const Rect source = carried(upsideDown(stored), upsideDown(frame_->content), frame_->source);
    canvas.drawQuad(frame_->texture, source, carried(stored, part, target), flipped(toWindow), color(), opacity());
}

NineSlice::NineSlice(std::string_view frame, Vec2 size, Vec2 insets) : Sprite(frame), insets_(insets) {
    // Replaces the frame's size set by the base constructor; a later setFrame brings the frame's
    // size back.
    setSize(size);
}

void NineSlice::draw(Canvas& canvas, const Transform& toWindow) const {
    if (!frame())
        return;
    const auto slice = [this](Vec2 whole, std::size_t column, std::size_t row) {
        const auto across = cuts(whole.x, insets_.x);
        const auto up = cuts(whole.y, insets_.y);
        return Rect{across[column], up[row], across[column + 1] - across[column], up[row + 1] - up[row]};
    };
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column)
            drawPart(canvas, toWindow, slice(frame()->size, column, row), slice(size(), column, row));
    }
}

// Limits the fraction to 0 to 1: 150 gives 1, and a negative or NaN percent gives 0.
ProgressBar::ProgressBar(std::string_view frame, float percent)
    : Sprite(frame), fraction_(percent > 0 ? std::min(percent / 100, 1.0f) : 0) {}

void ProgressBar::draw(Canvas& canvas, const Transform& toWindow) const {
    // Part and target are the same, so the picture is cut, not squeezed: at 0.5 a width of 200
    // shows its left 100.
    const Rect filled{0, 0, size().x * fraction_, size().y};
    if (frame())
        drawPart(canvas, toWindow, filled, filled);
}

} // namespace engine
