// Machine 11's second bonus game, played on the cabinet's own deck. There is a chest for each symbol that triggered
// it; the player opens them one by one, for treasure or for the skeleton that ends the game.
#pragma once

#include "bonus/BonusLayer.h"

namespace slots {

class GorvathBonus2 final : public BonusLayer {
private:
    struct Chest {
        Handle<Sprite> sprite;
        int multiplier = 0;
        bool opened = false;
    };

    void startGame(int symbolCount) override;
    bool pickAt(Vec2 point) override;

    Sprite& conjureChest(Vec2 place, float wait);
    void pointAtChests();
    void viborSymbol(Chest& chest);
    void animCreateLabel(Vec2 place, int multiplier);
    /// Ends the stage ("stade") of a won chest.
    void endStade();

    std::vector<Chest> chests_;
    int firstChance_ = 0;
    int laterChance_ = 0;
    int picksMade_ = 0;
};

} // namespace slots
