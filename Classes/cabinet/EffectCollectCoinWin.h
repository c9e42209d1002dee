// A framed number that counts up to a prize with a ticking sound.
#pragma once

#include "foundation/Prelude.h"

namespace slots {

class EffectCollectCoinWin : public Node {
public:
    /// Adds a counter to `parent`. With `autoRemove` it fades and removes itself once the amount has been read.
    static void createCollectCoinWin(Node& parent, Vec2 point, Coins amount, bool autoRemove);

    EffectCollectCoinWin(Coins amount, bool autoRemove);

private:
    void update_gold();

    Coins amount_;
    int ticks_ = 0;
    Handle<Label> counter_;
};

} // namespace slots
