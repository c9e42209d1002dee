// Nodes that show a frame: plain, stretched by nine slices, or cut off as a progress bar. Each is anchored at its
// centre, and draws nothing when its frame is missing.
#pragma once

#include "resources/Assets.h"
#include "scene/Node.h"

#include <string_view>

namespace engine {

class Sprite : public Node {
public:
    explicit Sprite(std::string_view frame);

    /// The sprite takes the frame's size.
    void setFrame(std::string_view frame);
    void setFrame(FramePtr frame);
    [[nodiscard]] const FramePtr& frame() const { return frame_; }

    /// Turns the picture over in place; unlike a negative scale, this leaves the children as they are.
    void setFlipped(bool horizontally, bool vertically);

protected:
    void draw(Canvas& canvas, const Transform& toWindow) const override;
    /// Stretches a part of the frame, measured within its untrimmed size, over `target`.
    void drawPart(Canvas& canvas, const Transform& toWindow, const Rect& part, const Rect& target) const;

private:
    [[nodiscard]] Transform flipped(const Transform& toWindow) const;

    FramePtr frame_;
    bool flippedHorizontally_ = false;
    bool flippedVertically_ = false;
};

/// A frame stretched to a size while its corners keep theirs.
class NineSlice : public Sprite {
public:
    /// `insets` holds the width of the left and right slices and the height of the top and bottom ones.
    NineSlice(std::string_view frame, Vec2 size, Vec2 insets);

    using Node::setSize;

protected:
    void draw(Canvas& canvas, const Transform& toWindow) const override;

private:
    Vec2 insets_;
};

/// A frame that fills from the left.
class ProgressBar : public Sprite {
public:
    ProgressBar(std::string_view frame, float percent);

protected:
    void draw(Canvas& canvas, const Transform& toWindow) const override;

private:
    float fraction_;
};

} // namespace engine
