// Machine 3's lock game. For each of five locks the player lifts one of two lids: a key opens the lock and pays, a
// cobweb ends the game. The fifth lock opens the big door. A full key counter brings a super key that opens one lock
// without a draw.
#pragma once

#include "bonus/TorvelleScenery.h"

#include <array>

namespace slots {

class TorvelleBonus2 final : public TorvelleScenery {
public:
    TorvelleBonus2();

private:
    static constexpr int kLockCount = 5;

    enum class OpenedBy { Key, SuperKey };

    void startGame(int symbolCount) override;
    /// Brings the lids level with the current lock, and prompts for a pick.
    void restartVibor() override;
    /// One of the two lids, or the super key.
    [[nodiscard]] std::optional<int> objectAt(Vec2 point) const override;
    void viborSymbol(int index) override;
    void cleanUp() override;

    void buildLocksAndDoor();
    void grantSuperKey();

    void liftLid(Sprite& lid);
    void usedSuperKey();
    // Each of these follows the animation that it is named after: "dverca" is a lid and "zamok" a lock.
    void endAnimDverca(Sprite& key);
    void endAnimDvercaLose(Sprite& lid);
    void openLock(OpenedBy opener);
    void endAnimZamok(OpenedBy opener);
    void startOpenDoor();
    void endOpenDoor();

    /// The super multiplier is the door's.
    PickOdds odds_;
    std::array<Handle<Sprite>, 2> lids_;
    std::array<Handle<Sprite>, kLockCount> locks_;
    std::array<Handle<Sprite>, 2> doorHalves_;
    /// Empty unless the player holds it.
    Handle<Sprite> superKey_;
    /// The lock being opened, from the lowest.
    int stage_ = 0;
};

} // namespace slots
