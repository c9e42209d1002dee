/*
 * Turns a machine's parameter list into prizes and chances, using a layout that says where they
 * begin and which optional values are there.
 */
#include "bonus/PickOdds.h"

#include <algorithm>

namespace slots {
namespace {

constexpr int kLaterChanceWithoutList = 70;

} // namespace

int paidMultiplier(int multiplier) {
    return std::max(multiplier, 0);
}

void readMultipliers(std::span<const int> list, std::span<int> multipliers) {
    std::ranges::transform(list.first(multipliers.size()), multipliers.begin(), paidMultiplier);
}

std::size_t PickOdds::Layout::listLength() const {
    // A layout from 0 with five picks and both super values needs 0 + 5 + 1 + 3 = 9 values; one
    // from 8 with three picks and neither needs 8 + 3 + 0 + 2 = 13.
    return start + picks + (superMultiplier ? 1 : 0) + (superChance ? 3 : 2);
}

void PickOdds::read(std::span<const int> list, const Layout& layout) {
    if (list.empty()) {
        laterChance = kLaterChanceWithoutList;
        return;
    }
    readMultipliers(list.subspan(layout.start), std::span(multipliers).first(layout.picks));
    auto next = list.begin() + layout.start + layout.picks;
    if (layout.superMultiplier)
        superMultiplier = paidMultiplier(*next++);
    firstChance = *next++;
    laterChance = *next++;
    if (layout.superChance)
        superChance = *next;
}

} // namespace slots
