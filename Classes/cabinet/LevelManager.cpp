/*
 * Keeps the level and experience, shows them on the top panel if there is one, and holds a
 * level-up until others collect it. plusExp raises two flags, which takeReward and
 * takeAnnouncement each clear on their own, so either may be called first.
 */
#include "cabinet/LevelManager.h"

#include "cabinet/PlayerDisplay.h"
#include "lobby/TopPanel.h"

#include <utility>

namespace slots {

void LevelManager::setParseLevel(Coins experience, int level) {
    progress_ = {level, experience};
    if (TopPanel* panel = currentTopPanel()) {
        panel->showExperienceCount(experience, getExpNextLevel());
        panel->showLevel(level);
    }
}

void LevelManager::plusExp(Coins shown, Coins gained) {
    lastGain_ = gained;
    // Worked out from the progress before the gain, so this must precede the update below.
    // setLabelLevelExp() shows the full amount later.
    setLabelLevelExp(afterGaining(progress_, shown));

    const int levelBefore = progress_.level;
    progress_ = afterGaining(progress_, gained);
    if (progress_.level > levelBefore)
        rewardPending_ = announcementPending_ = true;
}

void LevelManager::setLabelLevelExp() const {
    setLabelLevelExp(progress_);
}

void LevelManager::setLabelLevelExp(LevelProgress shown) const {
    if (TopPanel* panel = currentTopPanel()) {
        panel->showLevel(shown.level);
        panel->showExperience(shown.experience, experienceToLeave(shown.level));
        moveExpBar(*panel, shown.experience);
    }
}

// The bar stays empty until takeReward clears the flag.
void LevelManager::moveExpBar(TopPanel& panel, Coins experience) const {
    if (rewardPending_)
        panel.emptyBar();
    else
        panel.moveBar(experience, getExpNextLevel());
}

Coins LevelManager::takeReward() {
    return std::exchange(rewardPending_, false) ? getBonusLevelMoney() : Coins(0);
}

bool LevelManager::takeAnnouncement() {
    return std::exchange(announcementPending_, false);
}

} // namespace slots
