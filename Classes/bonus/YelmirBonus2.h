// Machine 15's expedition, played on the stopped reels. Each second-bonus symbol gets a mark; the player picks one,
// which pays its value or nothing, and then all of them show their values.
#pragma once

#include "bonus/BonusLayer.h"

#include <array>

namespace slots {

class YelmirBonus2 final : public BonusLayer {
private:
    static constexpr int kMostMarks = 5;

    void startGame(int symbolCount) override;
    [[nodiscard]] std::optional<int> objectAt(Vec2 point) const override;
    void viborSymbol(int mark) override;

    void readParameters(int symbolCount);
    void markSymbols();

    /// Shows what the marks that were not picked held, each on a plain medal over its lights.
    void look(int picked);
    /// Covers a mark with a medal and its value.
    void reveal(int mark, Color tint);
    void animCreateLabel(int mark);

    std::array<int, kMostMarks> values_{};
    int chance_ = 0;
    /// In the order of the values: from the bottom row upwards, and from left to right.
    std::vector<Handle<Sprite>> marks_;
};

} // namespace slots
