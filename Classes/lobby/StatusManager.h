// The player's VIP status: the points earned so far, the tier that they reach and that tier's multipliers.
#pragma once

#include "lobby/StatusTierTable.h"
#include "scene/Node.h"

namespace slots {

class StatusManager : public engine::Node {
public:
    using Table = StatusTierTable;

    void createStatus(int points) { points_ = points; }
    /// Adds points, unless the last listed tier has been reached.
    void plus_status(int points);

    [[nodiscard]] int get_status() const { return points_; }
    /// The tier, from 0 to 5.
    [[nodiscard]] int get_Level_status() const { return Table::tierFor(points_); }
    /// The tier whose art is shown: from 0, Bronze, to 3, Platinum.
    [[nodiscard]] int shownTier() const { return std::min(get_Level_status(), Table::kPlatinum); }
    /// The thresholds, in ascending order.
    [[nodiscard]] static const Table::Column& get_stade() { return Table::kThresholds; }

    [[nodiscard]] int getCoinPackages() const { return current(getCoinPackagesArray()); }
    /// The multiplier of the VIP points that come with a coin pack.
    [[nodiscard]] int getSRPoints() const { return current(getSRPointsArray()); }
    [[nodiscard]] int getFreeCoinGift() const { return current(getFreeCoinGiftArray()); }
    [[nodiscard]] int getLuckyDailyGift() const { return current(getLuckyDailyGiftArray()); }
    [[nodiscard]] int getTimeBonus() const { return current(getTimeBonusArray()); }
    [[nodiscard]] int getFreeSpinsBet() const { return current(getFreeSpinsBetArray()); }

    [[nodiscard]] static const Table::Column& getCoinPackagesArray() { return Table::kCoinPackages; }
    [[nodiscard]] static const Table::Column& getSRPointsArray() { return Table::kVipPoints; }
    [[nodiscard]] static const Table::Column& getFreeCoinGiftArray() { return Table::kFreeCoinGift; }
    [[nodiscard]] static const Table::Column& getLuckyDailyGiftArray() { return Table::kDailyGift; }
    [[nodiscard]] static const Table::Column& getTimeBonusArray() { return Table::kTimeBonus; }
    [[nodiscard]] static const Table::Column& getFreeSpinsBetArray() { return Table::kFreeSpinsBet; }

private:
    [[nodiscard]] int current(const Table::Column& column) const { return Table::entry(column, get_Level_status()); }

    int points_ = 0;
};

} // namespace slots
