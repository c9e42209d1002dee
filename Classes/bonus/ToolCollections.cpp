/*
 * Turns the tool collections into one line of text and back, and books new finds in them. The text
 * holds a count and a value per tool, as in "2,300", with a slash between tools.
 */
#include "bonus/ToolCollections.h"

#include "foundation/TextTools.h"

#include <algorithm>

namespace slots {
namespace {

bool isDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

// It is all or nothing: a wrong number of tools or fields, or a character other than a digit,
// rejects the whole text.
std::optional<ToolCollections> parseToolCollections(std::string_view text) {
    const std::vector<std::string> groups = splitString(text, "/");
    ToolCollections collections;
    if (groups.size() != collections.size())
        return std::nullopt;
    for (std::size_t tool = 0; tool < collections.size(); ++tool) {
        const std::vector<std::string> fields = splitString(groups[tool], ",");
        if (fields.size() != 2 || !std::all_of(fields.begin(), fields.end(), isDigits))
            return std::nullopt;
        collections[tool] = {toInt(fields[0]), toInt64(fields[1])};
        // A full collection is refused, so it has to be emptied before the text is written.
        if (collections[tool].count >= kFindsPerCollection)
            return std::nullopt;
    }
    return collections;
}

std::string toolCollectionsText(const ToolCollections& collections) {
    std::string text;
    for (const ToolCollection& collection : collections) {
        if (!text.empty())
            text += '/';
        text += std::to_string(collection.count) + ',' + collection.value.text();
    }
    return text;
}

void addFind(ToolCollections& collections, int tool, Coins totalBet) {
    ToolCollection& collection = collections.at(tool);
    ++collection.count;
    // Later tools are worth more: tool 0 adds 2 total bets, tool 3 adds 5.
    collection.value += totalBet * (tool + 2);
}

} // namespace slots
