/*
 * Checks stored texts as they are converted, and throws RefusedSetting at the first breach. Pieces
 * inherit the key of the whole, so a bad piece is reported under it.
 */
#include "foundation/Configuration.h"

#include "foundation/TextTools.h"

namespace slots {

int Setting::integer(int least, int most) const {
    const int value = toInt(text_);
    require(value >= least && value <= most);
    return value;
}

Coins Setting::bet() const {
    // "2.7" becomes 2, while "0.9" becomes 0 and is refused.
    const Coins value = toWholeNumber(text_);
    require(value >= 1);
    return value;
}

std::vector<Setting> Setting::split(std::string_view delimiter, std::size_t fewest) const {
    std::vector<Setting> pieces;
    for (std::string& piece : splitString(text_, delimiter))
        pieces.push_back(Setting(*this, std::move(piece)));
    require(pieces.size() >= fewest);
    return pieces;
}

// first(2, ",") takes 5 and 3 from "5,3,9" but refuses "5".
std::vector<Setting> Setting::first(std::size_t count, std::string_view delimiter) const {
    std::vector<Setting> pieces = split(delimiter, count);
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(count), pieces.end());
    return pieces;
}

void Setting::require(bool withinLimits) const {
    if (!withinLimits)
        throw RefusedSetting(key_);
}

} // namespace slots
