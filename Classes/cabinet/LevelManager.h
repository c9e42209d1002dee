// The player's level and the experience gathered within it. It turns each spin's experience into level-ups, and lives
// from start-up to the end of the process.
#pragma once

#include "cabinet/LevelRules.h"
#include "foundation/Prelude.h"

namespace slots {

class TopPanel;

class LevelManager : public Node {
public:
    /// Takes the values of the player record.
    void setParseLevel(Coins experience, int level);
    /// Shows the level and the experience on a cabinet that is being built.
    void initLevelManagerSlot() const { setLabelLevelExp(); }

    /// Adds a spin's experience, of which only `shown` is displayed for now: the rest is what its gems earned.
    void plusExp(Coins shown, Coins gained);
    /// Displays all the experience.
    void setLabelLevelExp() const;

    [[nodiscard]] int getLevel() const { return progress_.level; }
    [[nodiscard]] Coins getLevelExp() const { return progress_.experience; }
    [[nodiscard]] Coins getExpNextLevel() const { return experienceToLeave(progress_.level); }
    /// The experience of the last spin.
    [[nodiscard]] Coins getPlusExp() const { return lastGain_; }
    /// The reward for reaching the present level.
    [[nodiscard]] Coins getBonusLevelMoney() const { return rewardForReaching(progress_.level); }

    /// The reward of a level-up the first time it is asked for, and 0 after that. The spin's own credit takes it, so
    /// it is in the balance before the spin is saved.
    [[nodiscard]] Coins takeReward();
    /// True once for each level-up.
    [[nodiscard]] bool takeAnnouncement();

private:
    void setLabelLevelExp(LevelProgress shown) const;
    void moveExpBar(TopPanel& panel, Coins experience) const;

    LevelProgress progress_;
    Coins lastGain_;
    bool rewardPending_ = false;
    bool announcementPending_ = false;
};

} // namespace slots
