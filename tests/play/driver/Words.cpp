/*
 * Splits script lines into words and turns words into numbers. Splitting never fails, while
 * toNumber and toInteger throw a Failure that names the word.
 */
#include "Words.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace play {
namespace {

template <typename T>
std::optional<T> parse(const std::string& word) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so 12x is no number, and neither is a value out of range.
    if (error != std::errc{} || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

} // namespace

Words splitWords(std::string_view line) {
    Words words;
    bool inWord = false;
    bool quoted = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char letter = line[at];
        if (!quoted && std::isspace(static_cast<unsigned char>(letter))) {
            inWord = false;
            continue;
        }
        if (!inWord) {
            // A # starts a comment only where a word would begin; a#b stays whole.
            if (letter == '#')
                break;
            words.emplace_back();
            inWord = true;
        }
        // Quotes vanish but the word is already there, so "" gives an empty word.
        if (letter == '"')
            quoted = !quoted;
        else if (letter == '\\' && at + 1 < line.size())
            words.back() += line[++at] == 'n' ? '\n' : line[at];
        else
            words.back() += letter;
    }
    return words;
}

std::string join(Arguments words, std::string_view separator) {
    std::string text;
    // Addresses are compared, not texts, so a later word equal to the first still gets its
    // separator.
    for (const std::string& word : words)
        text.append(&word == words.data() ? "" : separator).append(word);
    return text;
}

std::string onOneLine(std::string_view text) {
    std::string line;
    for (const char letter : text)
        line += letter == '\n' ? "\\n" : std::string(1, letter);
    return line;
}

bool isNumber(const std::string& word) {
    return parse<double>(word).has_value();
}

double toNumber(const std::string& word) {
    if (const auto value = parse<double>(word))
        return *value;
    throw Failure("not a number: " + word);
}

std::int64_t toInteger(const std::string& word) {
    if (const auto value = parse<std::int64_t>(word))
        return *value;
    throw Failure("not a whole number: " + word);
}

} // namespace play
