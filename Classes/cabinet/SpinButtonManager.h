// The spin button. A tap spins once and a long press starts auto spin, which any touch on the screen stops again.
#pragma once

#include "foundation/Prelude.h"

namespace slots {

class SpinButtonManager : public Layer {
public:
    SpinButtonManager(KorobkaLoad& cabinet, SlotsGame& reels);

    /// Switching the button either way drops a press in progress.
    void onTouchSpin();
    void offTouchSpin();
    /// Auto spin has been switched off.
    void offAutoSpinNoGold() { release(); }

protected:
    bool touchBegan(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    void touchCancelled() override { release(); }

private:
    void createSpinButton();
    Sprite& addFace(std::string_view background, std::string_view caption);
    void showFace();
    void delayPressed();
    /// The press has become a long one.
    void delayEndPressed();
    void release();

    KorobkaLoad& cabinet_;
    SlotsGame& reels_;
    Handle<Sprite> normalFace_;
    Handle<Sprite> pressedFace_;
    Handle<Sprite> autoFace_;
    bool enabled_ = true;
    bool pressed_ = false;
};

} // namespace slots
