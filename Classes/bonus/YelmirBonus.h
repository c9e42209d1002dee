// Machine 15's fishing game. The fisherman casts into any of five ice holes, again and again, until he hooks the bear.
// A tambourine takes him to the two idols instead, where he dances for as long as he picks the kindly one.
#pragma once

#include "bonus/BonusLayer.h"

#include <array>

namespace slots {

class YelmirBonus final : public BonusLayer {
public:
    YelmirBonus();

private:
    static constexpr int kHoleCount = 5;
    static constexpr int kCatchKinds = 4;

    void startGame(int symbolCount) override;
    /// A hole, or an idol in the super game.
    [[nodiscard]] std::optional<int> objectAt(Vec2 point) const override;
    void viborSymbol(int index) override;

    void readParameters(int symbolCount);
    void buildScenery();
    /// Ends a cast or a dance: the game goes on if it was won, and is saved if not.
    Action endStade(bool won);

    void cast(int hole);
    void animCatch(int hole);
    /// Lights the sign of this kind of catch.
    void replaceSp(int kind);
    /// The fisherman ("razoruvo") waits for the next cast.
    void razoruvoStade();
    void animRazoruvoLose();

    void startSuperGame();
    void viborSuperSymbol(int idol);
    /// Both idols wake up.
    void eyes();
    void animChestWin();
    void animWinSuperEnd();
    void animChestLose(int idol);
    void animRazoruvoSuperLose();
    void flash(std::string_view frame, Placement placement, float wait, float seconds);

    // These outlast a game: more than five symbols read no list and play with the values of the game before.
    std::array<int, kHoleCount> holeValues_{5, 10, 15, 20, 25};
    int superMultiplier_ = 0;
    int catchChance_ = 0;
    int tambourineChance_ = 0;
    int superChance_ = 0;

    /// From then on every turn is a super game.
    bool hasTambourine_ = false;
    Handle<Sprite> fisherman_;
    std::array<Handle<Sprite>, kCatchKinds> signs_;
};

} // namespace slots
