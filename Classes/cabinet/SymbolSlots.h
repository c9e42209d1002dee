// One cell of a reel: a sprite that shows a symbol code and plays the machine's animation for it when it wins.
#pragma once

#include "foundation/Prelude.h"
#include "resources/PropertyList.h"

#include <map>

namespace slots {

class SymbolSlots : public Sprite {
public:
    /// `frames` is the machine's "symbol" dictionary. The cell gives itself the cabinet's scale.
    SymbolSlots(int symbol, const Dictionary& frames, int machine);

    [[nodiscard]] int symbol() const { return symbol_; }
    /// Allocates nothing, as the reels call it while they spin.
    void setDisplay(int symbol);

    /// With `restartOnly`, acts only on a cell that has been animated since it got its symbol.
    void startAnimation(bool restartOnly);
    void stopAnimation();

private:
    void showStillFrame();

    int symbol_;
    int machine_;
    bool hasWon_ = false;
    std::map<int, FramePtr> frames_;
};

} // namespace slots
