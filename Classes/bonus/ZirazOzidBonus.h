// Machine 5's fever game. The light is a bright square under the cell's symbol, and a red frame picks out the reel
// that pays.
#pragma once

#include "bonus/FeverBonus.h"

namespace slots {

class ZirazOzidBonus final : public FeverBonus {
public:
    ZirazOzidBonus();

private:
    void markCell(int cell, bool lit) override;
    void showPrize(int reel, int multiplier) override;
    void clearPrize() override;

    std::array<Handle<Sprite>, fever::kCellCount> lights_;
    std::array<Handle<Sprite>, fever::kReels> reelFrames_;
};

} // namespace slots
