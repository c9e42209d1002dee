/*
 * Writes eight counters as text and reads them back through the same order table, so the two
 * directions must change together.
 */
#include "cabinet/BoostCharms.h"

#include "foundation/TextTools.h"

namespace slots {
namespace {

/// The counter behind each number of the stored text.
constexpr std::array<std::size_t, 8> kStoredOrder{0, 1, 2, 3, 4, 6, 5, 7};

} // namespace

BoostCharms& BoostCharms::shared() {
    static BoostCharms charms;
    return charms;
}

std::string BoostCharms::getDataParse() const {
    std::string text;
    for (const std::size_t counter : kStoredOrder) {
        text += text.empty() ? ',' : '.';
        text += std::to_string(counters_[counter]);
    }
    return text;
}

void BoostCharms::setData(std::string_view text) {
    std::vector<int> numbers = splitInts(text, ".");
    // Missing numbers become 0, and numbers past the eighth are dropped.
    numbers.resize(kStoredOrder.size());
    // The table swaps two places: the sixth number goes to counter 6 and the seventh to counter 5.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        counters_[kStoredOrder[i]] = numbers[i];
}

} // namespace slots
