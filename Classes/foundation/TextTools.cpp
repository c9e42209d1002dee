/*
 * Turns stored text into pieces and numbers without ever reporting an error: unreadable text gives
 * 0 and an oversized number gives the nearest limit. The list reader builds on the splitter and on
 * the int reader, which itself narrows the 64-bit result.
 */
#include "foundation/TextTools.h"

#include "core/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace slots {

std::vector<std::string> splitString(std::string_view text, std::string_view delimiters) {
    std::vector<std::string> pieces;
    std::size_t start = text.find_first_not_of(delimiters);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(delimiters, start);
        pieces.emplace_back(text.substr(start, end - start));
        // After the last piece `end` is npos, so this search finds nothing and the loop stops.
        // With "#", "1##2#" gives "1" and "2".
        start = text.find_first_not_of(delimiters, end);
    }
    return pieces;
}

std::vector<int> splitInts(std::string_view text, std::string_view delimiters) {
    std::vector<int> numbers;
    for (const std::string& piece : splitString(text, delimiters))
        numbers.push_back(toInt(piece));
    return numbers;
}

int toInt(std::string_view text) {
    return saturatedInt(toInt64(text));
}

int saturatedInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

std::int64_t toInt64(std::string_view text) {
    // The copy supplies the terminating zero that strtoll needs and a view may lack.
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}

std::int64_t toWholeNumber(const std::string& text) {
    using Limits = std::numeric_limits<std::int64_t>;
    const double number = std::strtod(text.c_str(), nullptr);
    // NaN fails every comparison, so it would slip past the range check into an undefined cast.
    if (std::isnan(number))
        return 0;
    // As a double the maximum rounds up to 2^63, which no longer fits, hence >= and not >.
    if (std::abs(number) >= static_cast<double>(Limits::max()))
        return number > 0 ? Limits::max() : Limits::min();
    return static_cast<std::int64_t>(number);
}

std::string productForLog(const std::string& productId) {
    constexpr std::size_t kLongestShownName = 100;
    if (productId.size() <= kLongestShownName && engine::isLogSafeText(productId))
        return productId;
    return "a product whose name of " + std::to_string(productId.size()) + " bytes is not shown";
}

} // namespace slots
