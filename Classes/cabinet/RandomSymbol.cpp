/*
 * Draws a whole grid when the first cell is asked for and then hands it out cell by cell. A caller
 * must therefore take every cell of a spin, or the next spin starts inside the old grid.
 */
#include "cabinet/RandomSymbol.h"

#include "foundation/ParseManagerPlus.h"
#include "foundation/UserSettings.h"

namespace slots {

int RandomSymbol::random_symbol2() {
    if (nextCell_ == 0)
        drawOutcome();
    const int code = cells_[nextCell_ / kReelCount][nextCell_ % kReelCount];
    nextCell_ = (nextCell_ + 1) % (kRowCount * kReelCount);
    return code;
}

void RandomSymbol::drawOutcome() {
    const std::vector<int>& schedule = SM::returnPrPlus()->tables().schedule;
    const int length = static_cast<int>(schedule.size());
    const int stored = UserSettings::shared().getIntegerForKey(key::kSchedulePosition);
    // A missing or outdated position outside the schedule falls back to entry 0.
    const int position = stored >= 0 && stored < length ? stored : 0;

    const StripSet& strips = definition_.strips[schedule[position]];
    ReelStops stops{};
    for (std::size_t reel = 0; reel < stops.size(); ++reel)
        stops[reel] = rng().arc4random() % strips[reel].size();
    cells_ = gridAtStops(strips, stops);
    setBalance2(position, length);
}

void RandomSymbol::setBalance2(int position, int scheduleLength) {
    UserSettings& settings = UserSettings::shared();
    // With ten entries, position 8 leads to 9, and 9 back to 1.
    settings.setIntegerForKey(key::kSchedulePosition, position < scheduleLength - 1 ? position + 1 : 1);
    settings.flush();
}

} // namespace slots
