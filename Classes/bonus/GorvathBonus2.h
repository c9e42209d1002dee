// Machine 11's second bonus game, played on the cabinet's own deck. There is a chest for each symbol that triggered
// it; the player opens them one by one, for treasure or for the skeleton that ends the game.
#pragma once

#include "bonus/BonusLayer.h"

namespace slots {

class GorvathBonus2 final : public BonusLayer {
private:
    struct Chest {
        Handle<Sprite> sprite;
        bool opened = false;
    };

    void startGame(int symbolCount) override;
    /// Points at the closed chests.
    void restartVibor() override;
    [[nodiscard]] std::optional<int> objectAt(Vec2 point) const override;
    void viborSymbol(int index) override;

    Sprite& conjureChest(Vec2 place, float wait);
    void animCreateLabel(int index);
    /// Ends the stage ("stade") of a won chest.
    void endStade();

    PickOdds odds_;
    std::vector<Chest> chests_;
    int picksMade_ = 0;
};

} // namespace slots
