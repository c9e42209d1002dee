/*
 * Stores entries sorted by key and finds them by binary search. An entry holds either text or a
 * nested dictionary, and numbers are parsed from the text at each request. Missing keys give empty
 * or zero values instead of errors, so lookups can be chained. References returned from here point
 * into the entries and may not survive a later `set`.
 */
#include "resources/PropertyList.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

const Dictionary::Entry* Dictionary::find(std::string_view key) const {
    const auto entry = entries_.begin() + placeOf(key);
    return entry != entries_.end() && entry->key == key ? &*entry : nullptr;
}

std::ptrdiff_t Dictionary::placeOf(std::string_view key) const {
    const auto before = [key](const Entry& entry) { return entry.key < key; };
    // Gives the first entry not below the key, which is its place whether present or not: among
    // "b" and "d", "c" gives 1.
    return std::partition_point(entries_.begin(), entries_.end(), before) - entries_.begin();
}

void Dictionary::store(Entry entry) {
    const auto place = entries_.begin() + placeOf(entry.key);
    // A duplicate key replaces the old entry whole, text and dictionary alike, so keys stay
    // unique.
    if (place != entries_.end() && place->key == entry.key)
        *place = std::move(entry);
    else
        entries_.insert(place, std::move(entry));
}

bool Dictionary::contains(std::string_view key) const {
    return find(key) != nullptr;
}

const std::string& Dictionary::text(std::string_view key) const {
    // A static empty string lets a reference be returned for a missing key.
    static const std::string none;
    const Entry* entry = find(key);
    return entry ? entry->text : none;
}

int Dictionary::integer(std::string_view key) const {
    using Limits = std::numeric_limits<int>;
    // Parsing stops at the first character that does not fit: "12px" gives 12, and no digits give
    // 0. Values beyond long long saturate, then are clamped to int.
    const long long value = std::strtoll(text(key).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, Limits::min(), Limits::max()));
}

float Dictionary::number(std::string_view key) const {
    std::string_view digits = text(key);
    // from_chars accepts neither leading spaces nor a plus sign. If nothing else is there, the
    // view becomes empty.
    digits.remove_prefix(std::min(digits.find_first_not_of(" \t\r\n+"), digits.size()));
    // Unlike strtof, this ignores the locale, which a host may have set to one with a decimal comma.
    float value = 0;
    // On failure `value` keeps its 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars also reads "inf" and "nan", which become 0 here.
    return std::isfinite(value) ? value : 0;
}

const Dictionary& Dictionary::dictionary(std::string_view key) const {
    static const Dictionary none;
    const Entry* entry = find(key);
    return entry && entry->dictionary ? *entry->dictionary : none;
}

std::vector<std::string> Dictionary::keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    // The keys come out in sorted order, not in the order they were set.
    for (const Entry& entry : entries_)
        keys.push_back(entry.key);
    return keys;
}

bool Dictionary::empty() const {
    return entries_.empty();
}

void Dictionary::set(std::string_view key, std::string text) {
    store({std::string(key), std::move(text), std::nullopt});
}

void Dictionary::set(std::string_view key, Dictionary dictionary) {
    store({std::string(key), {}, std::move(dictionary)});
}

} // namespace engine
