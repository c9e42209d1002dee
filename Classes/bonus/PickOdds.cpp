#include "bonus/PickOdds.h"

#include <algorithm>

namespace slots {
namespace {

constexpr int kLaterChanceWithoutList = 70;

} // namespace

std::size_t PickOdds::Layout::listLength() const {
    return start + picks + (superMultiplier ? 1 : 0) + (superChance ? 3 : 2);
}

void PickOdds::read(std::span<const int> list, const Layout& layout) {
    if (list.empty()) {
        laterChance = kLaterChanceWithoutList;
        return;
    }
    std::ranges::copy(list.subspan(layout.start, layout.picks), multipliers.begin());
    auto next = list.begin() + layout.start + layout.picks;
    if (layout.superMultiplier)
        superMultiplier = *next++;
    firstChance = *next++;
    laterChance = *next++;
    if (layout.superChance)
        superChance = *next;
}

} // namespace slots
