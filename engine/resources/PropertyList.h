// XML property lists, as far as the game needs them: dictionaries whose values are texts or further dictionaries.
#pragma once

#include "resources/Files.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Numbers of a file are held as their text, booleans as "1" and "0". A missing key reads as empty, or as 0.
class Dictionary {
public:
    [[nodiscard]] bool contains(std::string_view key) const;
    [[nodiscard]] const std::string& text(std::string_view key) const;
    /// The leading decimal integer of the text.
    [[nodiscard]] int integer(std::string_view key) const;
    [[nodiscard]] float number(std::string_view key) const;
    [[nodiscard]] const Dictionary& dictionary(std::string_view key) const;
    /// In ascending order.
    [[nodiscard]] std::vector<std::string> keys() const;
    [[nodiscard]] bool empty() const;

    void set(std::string_view key, std::string text);
    void set(std::string_view key, Dictionary dictionary);

private:
    friend class PropertyListWriter;
    struct Entry;

    [[nodiscard]] const Entry* find(std::string_view key) const;
    [[nodiscard]] std::ptrdiff_t placeOf(std::string_view key) const;
    void store(Entry entry);

    std::vector<Entry> entries_; // Sorted by key.
};

struct Dictionary::Entry {
    std::string key;
    std::string text;
    std::optional<Dictionary> dictionary;
};

/// What a list may hold besides texts, numbers, booleans and data, which all read as text.
enum class Holding {
    /// Dictionaries; any other kind of value is skipped.
    Anything,
    /// Nothing else: a list of settings in which one value is, say, an array is not a list of settings.
    TextsOnly,
};

/// Why a text was refused as a list: what is wrong, and the key of the value, or the key, that the list cannot take.
struct Refusal {
    /// Empty where no key is to blame, as for XML that breaks.
    std::string key;
    /// In words that name the key: "the value of USER_DATA is neither text nor a number".
    std::string reason;
};

/// Nothing when the text is not a property list with a dictionary at its root, holds a reference to the character
/// U+0000 (which XML cannot hold, and which would cut its text short), or holds what `holding` refuses; a refusal of
/// the last two kinds names the key. Any encoding of XML is read. Memory that runs out throws std::bad_alloc.
[[nodiscard]] std::optional<Dictionary> parsePropertyList(std::string_view xml, Holding holding = Holding::Anything,
                                                          Refusal* refusal = nullptr);
/// A text that XML cannot hold, such as one with a control character, is written as data and reads back the same. A
/// key that XML cannot hold is left out.
[[nodiscard]] std::string formatPropertyList(const Dictionary& root);
/// Nothing for a file that cannot be read or holds no such list, and `error` says why. A list refused, too large a
/// file, and XML that breaks are `ReadError::Kind::Damaged`; memory that runs out is not.
[[nodiscard]] std::optional<Dictionary> loadPropertyList(const std::string& path, Holding holding, ReadError& error);
/// The same, with one log line that gives the cause.
[[nodiscard]] std::optional<Dictionary> readPropertyList(const std::string& path, Holding holding = Holding::Anything,
                                                         ReadError* error = nullptr);

} // namespace engine
