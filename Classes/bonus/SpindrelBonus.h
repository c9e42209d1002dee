// Machine 2's bonus game. A mountaineer climbs one of five ropes to the next ledge, which pays, or to a monster's
// cave, which ends the game. Each rope serves once, and the fifth climb reaches the summit and its super prize.
#pragma once

#include "bonus/BonusLayer.h"

#include <array>

namespace slots {

class SpindrelBonus final : public BonusLayer {
public:
    SpindrelBonus();

private:
    static constexpr int kRopeCount = 5;

    struct Rope {
        Handle<Sprite> arrow;
        /// Shows once the rope has paid, and bears `prize`.
        Handle<Sprite> board;
        Handle<Label> prize;
        bool used = false;
    };

    void startGame(int symbolCount) override;
    void restartVibor() override;
    [[nodiscard]] std::optional<int> objectAt(Vec2 point) const override;
    void viborSymbol(int rope) override;
    void cleanUp() override;
    [[nodiscard]] float closingSeconds() const override { return 1.5f; }

    /// A picture that scrolls, at the screen's scale.
    Sprite& addToMountain(Placement placement, std::string_view frame);
    /// The rock face and the ledge from which the next climb starts.
    void addPitch();
    /// Hangs a rope from the top of the newest rock face.
    void hangRope(float across);
    void hangUnusedRopes();
    /// Rope pieces from `bottom` up to `top`.
    void stackRope(float x, float bottom, float top);
    /// Carries the chosen rope on up to its hook on the ledge above.
    void hookChosenRope();

    void plusWin();
    /// Takes the mountaineer up to the lip of the next ledge.
    void climb();
    void reachLedge();
    void stringLabelWin();
    void stringSuperWin();

    void meetMonster();
    void runActionAnimationDownForMan();
    void stopActionAnimationForMan();
    /// He sits where he has landed, and the snow comes down on him.
    void setDisplayDownForMan();

    PickOdds odds_;
    std::array<Rope, kRopeCount> ropes_;
    Handle<Sprite> prompt_;
    /// All that scrolls. Each stage adds a pitch, one window high, on top of the last.
    Handle<Node> mountain_;
    Handle<Sprite> mountaineer_;
    /// Where the ropes of the newest rock face end, a little short of its top.
    float ropeTop_ = 0;
    /// The ropes tried so far.
    int stage_ = 0;
    int chosenRope_ = 0;
};

} // namespace slots
