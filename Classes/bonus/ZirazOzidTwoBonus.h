// Machine 7's fever game. Every cell of the ring lies in shadow except the one that the light is on.
#pragma once

#include "bonus/FeverBonus.h"

namespace slots {

class ZirazOzidTwoBonus final : public FeverBonus {
public:
    ZirazOzidTwoBonus();

private:
    void markCell(int cell, bool lit) override;
    void showPrize(int reel, int multiplier) override;

    std::array<Handle<Sprite>, fever::kCellCount> shadows_;
};

} // namespace slots
