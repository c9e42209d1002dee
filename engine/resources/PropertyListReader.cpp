#include "resources/PropertyList.h"

#include "core/Base64.h"
#include "core/Log.h"
#include "resources/Files.h"

#include <cstdint>
#include <map>

#include <pugixml.hpp>

namespace engine {
namespace {

constexpr int kDeepestNesting = 32;
constexpr auto kParsing = pugi::parse_default | pugi::parse_ws_pcdata_single;

bool isNamed(pugi::xml_node node, std::string_view name) {
    return node.name() == name;
}

std::string textOf(pugi::xml_node element) {
    std::string text;
    for (const pugi::xml_node piece : element.children())
        text += piece.value();
    return text;
}

/// Nothing for an array or any other kind of value that the game has no use for.
std::optional<std::string> plainValue(pugi::xml_node value) {
    if (isNamed(value, "string") || isNamed(value, "integer") || isNamed(value, "real"))
        return textOf(value);
    if (isNamed(value, "true"))
        return "1";
    if (isNamed(value, "false"))
        return "0";
    if (isNamed(value, "data"))
        return decodeBase64(textOf(value));
    return std::nullopt;
}

/// The digit's value, or -1 for a character that is no digit in this base.
int digitValue(char c, unsigned base) {
    if (c >= '0' && c <= '9')
        return c - '0';
    const char lower = static_cast<char>(c | 0x20);
    return base == 16 && lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

/// Whether the unparsed text holds a character reference that the parser reads as U+0000, where its text would end:
/// "&#0;", "&#x00;", or one that reaches 0 as the parser's 32-bit count wraps.
bool refersToNul(std::string_view raw) {
    for (std::size_t at = raw.find("&#"); at != std::string_view::npos; at = raw.find("&#", at + 2)) {
        std::string_view rest = raw.substr(at + 2);
        const unsigned base = rest.starts_with('x') ? 16 : 10;
        rest.remove_prefix(base == 16 ? 1 : 0);
        std::uint32_t code = 0;
        std::size_t digits = 0;
        for (int value = 0; digits < rest.size() && (value = digitValue(rest[digits], base)) >= 0; ++digits)
            code = code * base + static_cast<std::uint32_t>(value);
        if (digits > 0 && rest.substr(digits).starts_with(';') && code == 0)
            return true;
    }
    return false;
}

/// The text of an element as it stands in the file, with its references as written, and without its sections of
/// character data, since nothing in them is a reference.
std::string unparsedTextOf(pugi::xml_node element) {
    std::string text;
    for (const pugi::xml_node piece : element.children()) {
        if (piece.type() == pugi::node_pcdata)
            text += piece.value();
    }
    return text;
}

/// The refusal for the first key, or value of a key, that refers to U+0000, in a dictionary read without undoing
/// references, and so as its text stands in the file.
std::optional<Refusal> nulReference(pugi::xml_node dictionary) {
    std::string key;
    for (const pugi::xml_node child : dictionary.children()) {
        if (child.type() != pugi::node_element)
            continue;
        if (isNamed(child, "key")) {
            key = unparsedTextOf(child);
            if (refersToNul(key))
                return Refusal{key, "the key " + key + " refers to U+0000, which XML cannot hold"};
        } else if (isNamed(child, "dict")) {
            if (auto inner = nulReference(child))
                return inner;
        } else if (refersToNul(unparsedTextOf(child))) {
            return Refusal{key, "the value of " + key + " refers to U+0000, which XML cannot hold"};
        }
    }
    return std::nullopt;
}

std::optional<Dictionary> readDictionary(pugi::xml_node element, int depth, Holding holding, Refusal* refusal) {
    if (depth > kDeepestNesting)
        return std::nullopt;

    // Sorting first keeps a long file in descending order from taking quadratic time.
    std::map<std::string, pugi::xml_node> values;
    std::optional<std::string> pendingKey;
    for (const pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element)
            continue;
        if (isNamed(child, "key") == pendingKey.has_value())
            return std::nullopt;
        if (pendingKey) {
            values[*pendingKey] = child;
            pendingKey.reset();
        } else {
            pendingKey = textOf(child);
        }
    }
    if (pendingKey)
        return std::nullopt;

    Dictionary dictionary;
    for (const auto& [key, value] : values) {
        auto text = plainValue(value);
        if (text) {
            dictionary.set(key, std::move(*text));
        } else if (holding == Holding::TextsOnly) {
            if (refusal)
                *refusal = {key, "the value of " + key + " is neither text nor a number"};
            return std::nullopt;
        } else if (isNamed(value, "dict")) {
            auto inner = readDictionary(value, depth + 1, holding, refusal);
            if (!inner)
                return std::nullopt;
            dictionary.set(key, std::move(*inner));
        }
    }
    return dictionary;
}

} // namespace

std::optional<Dictionary> parsePropertyList(std::string_view xml, Holding holding, Refusal* refusal) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), kParsing))
        return std::nullopt;
    const pugi::xml_node root = document.child("plist").first_child();
    auto dictionary = isNamed(root, "dict") ? readDictionary(root, 1, holding, refusal) : std::nullopt;
    if (!dictionary || xml.find("&#") == std::string_view::npos)
        return dictionary;

    // Read once more as it stands, to find what the first reading cut short.
    pugi::xml_document unparsed;
    if (!unparsed.load_buffer(xml.data(), xml.size(), kParsing & ~pugi::parse_escapes))
        return std::nullopt;
    const auto cut = nulReference(unparsed.child("plist").first_child());
    if (!cut)
        return dictionary;
    if (refusal)
        *refusal = *cut;
    return std::nullopt;
}

std::optional<Dictionary> readPropertyList(const std::string& path, Holding holding) {
    const auto xml = readFile(path);
    Refusal refusal;
    auto root = xml ? parsePropertyList(*xml, holding, &refusal) : std::nullopt;
    if (root)
        return root;
    if (refusal.reason.empty())
        logLine("Cannot read the property list %s", path.c_str());
    else
        logLine("Cannot read the property list %s: %s", path.c_str(), refusal.reason.c_str());
    return root;
}

} // namespace engine
