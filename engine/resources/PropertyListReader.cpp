#include "resources/PropertyList.h"

#include "core/Base64.h"
#include "core/Log.h"
#include "resources/Files.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <new>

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

/// Whether the element's text is read: a key, or a value whose text is its own. A boolean's text is not read.
bool hasReadText(pugi::xml_node element) {
    for (const char* name : {"key", "string", "integer", "real", "data"}) {
        if (isNamed(element, name))
            return true;
    }
    return false;
}

/// Whether the element's text, as it stands in the file, holds a reference to U+0000. A reference lies within one
/// piece of the text: a comment or a section of character data between two pieces ends the one and starts the other,
/// and a section holds no references at all.
bool textRefersToNul(pugi::xml_node element) {
    for (const pugi::xml_node piece : element.children()) {
        if (piece.type() == pugi::node_pcdata && refersToNul(piece.value()))
            return true;
    }
    return false;
}

/// The refusal for the first key, or value of a key, that refers to U+0000, in a dictionary read without undoing
/// references, and so as its text stands in the file.
std::optional<Refusal> nulReference(pugi::xml_node dictionary) {
    std::string key;
    for (const pugi::xml_node child : dictionary.children()) {
        if (child.type() != pugi::node_element)
            continue;
        if (isNamed(child, "key")) {
            key = textOf(child);
            if (textRefersToNul(child))
                return Refusal{key, "the key " + key + " refers to U+0000, which XML cannot hold"};
        } else if (isNamed(child, "dict")) {
            if (auto inner = nulReference(child))
                return inner;
        } else if (hasReadText(child) && textRefersToNul(child)) {
            return Refusal{key, "the value of " + key + " refers to U+0000, which XML cannot hold"};
        }
    }
    return std::nullopt;
}

std::nullopt_t refuse(Refusal* refusal, std::string key, std::string reason) {
    if (refusal)
        *refusal = {std::move(key), std::move(reason)};
    return std::nullopt;
}

std::optional<Dictionary> readDictionary(pugi::xml_node element, int depth, Holding holding, Refusal* refusal) {
    if (depth > kDeepestNesting)
        return refuse(refusal, "", "its dictionaries nest deeper than " + std::to_string(kDeepestNesting));

    // Sorting first keeps a long file in descending order from taking quadratic time.
    std::map<std::string, pugi::xml_node> values;
    std::optional<std::string> pendingKey;
    for (const pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element)
            continue;
        if (isNamed(child, "key") == pendingKey.has_value()) {
            return pendingKey ? refuse(refusal, *pendingKey, "the key " + *pendingKey + " has no value")
                              : refuse(refusal, "", std::string("a value <") + child.name() + "> has no key");
        }
        if (pendingKey) {
            values[*pendingKey] = child;
            pendingKey.reset();
        } else {
            pendingKey = textOf(child);
        }
    }
    if (pendingKey)
        return refuse(refusal, *pendingKey, "the key " + *pendingKey + " has no value");

    Dictionary dictionary;
    for (const auto& [key, value] : values) {
        auto text = plainValue(value);
        if (text) {
            dictionary.set(key, std::move(*text));
        } else if (holding == Holding::TextsOnly) {
            return refuse(refusal, key, "the value of " + key + " is neither text nor a number");
        } else if (isNamed(value, "dict")) {
            auto inner = readDictionary(value, depth + 1, holding, refusal);
            if (!inner)
                return std::nullopt;
            dictionary.set(key, std::move(*inner));
        }
    }
    return dictionary;
}

/// Parses the whole text, or says where it breaks. Memory that runs out is no fault of the text's.
std::optional<std::string> parseXml(pugi::xml_document& document, std::string_view xml, unsigned options,
                                    pugi::xml_encoding& encoding) {
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size(), options, encoding);
    if (result.status == pugi::status_out_of_memory)
        throw std::bad_alloc();
    encoding = result.encoding;
    if (result)
        return std::nullopt;
    return "the XML breaks at offset " + std::to_string(result.offset) + ": " + result.description();
}

/// Whether a reference can be told by the bytes "&#", which is so in the encodings whose characters below 128 take
/// one byte each.
bool spellsReferencesInBytes(pugi::xml_encoding encoding) {
    return encoding == pugi::encoding_utf8 || encoding == pugi::encoding_latin1;
}

} // namespace

std::optional<Dictionary> parsePropertyList(std::string_view xml, Holding holding, Refusal* refusal) {
    pugi::xml_encoding encoding = pugi::encoding_auto;
    pugi::xml_document document;
    if (auto broken = parseXml(document, xml, kParsing, encoding))
        return refuse(refusal, "", std::move(*broken));
    const pugi::xml_node root = document.child("plist").first_child();
    if (!isNamed(root, "dict"))
        return refuse(refusal, "", "it is not a property list with a dictionary at its root");
    auto dictionary = readDictionary(root, 1, holding, refusal);
    if (!dictionary || (spellsReferencesInBytes(encoding) && xml.find("&#") == std::string_view::npos))
        return dictionary;

    // Read once more as it stands, in the encoding found, to find what the first reading cut short.
    pugi::xml_document unparsed;
    if (auto broken = parseXml(unparsed, xml, kParsing & ~pugi::parse_escapes, encoding))
        return refuse(refusal, "", std::move(*broken));
    auto cut = nulReference(unparsed.child("plist").first_child());
    if (!cut)
        return dictionary;
    return refuse(refusal, std::move(cut->key), std::move(cut->reason));
}

std::optional<Dictionary> loadPropertyList(const std::string& path, Holding holding, ReadError& error) {
    try {
        const auto xml = readFile(path, &error);
        if (!xml)
            return std::nullopt;
        Refusal refusal;
        auto root = parsePropertyList(*xml, holding, &refusal);
        if (!root)
            error = {ReadError::Kind::Damaged, std::move(refusal.reason)};
        return root;
    } catch (const std::bad_alloc&) {
        error = {ReadError::Kind::Unreadable, std::strerror(ENOMEM)};
        return std::nullopt;
    }
}

std::optional<Dictionary> readPropertyList(const std::string& path, Holding holding, ReadError* error) {
    ReadError failure;
    auto root = loadPropertyList(path, holding, failure);
    if (root)
        return root;
    logLine("Cannot read the property list %s: %s", path.c_str(), failure.cause.c_str());
    if (error)
        *error = std::move(failure);
    return root;
}

} // namespace engine
