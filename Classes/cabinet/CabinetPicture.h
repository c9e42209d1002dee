// The machine's scene, with a clear window in which the reels show. It leaves out the middle of that window and what
// the top panel hides: blending a third of the screen for nothing is dear where there is no graphics processor.
#pragma once

#include "foundation/Prelude.h"

namespace slots {

class CabinetPicture : public Sprite {
public:
    /// `reelField` is a sibling, at the same scale, which fills the window.
    CabinetPicture(std::string_view frame, const Sprite& reelField) : Sprite(frame), reelField_(reelField) {}

protected:
    void draw(Canvas& canvas, const Transform& toWindow) const override;

private:
    const Sprite& reelField_;
};

} // namespace slots
