#include "resources/PropertyList.h"

#include "core/Base64.h"
#include "core/Log.h"
#include "resources/Files.h"

#include <map>

#include <pugixml.hpp>

namespace engine {
namespace {

constexpr int kDeepestNesting = 32;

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

std::optional<Dictionary> readDictionary(pugi::xml_node element, int depth, Holding holding, std::string* refusedKey) {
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
            if (refusedKey)
                *refusedKey = key;
            return std::nullopt;
        } else if (isNamed(value, "dict")) {
            auto inner = readDictionary(value, depth + 1, holding, refusedKey);
            if (!inner)
                return std::nullopt;
            dictionary.set(key, std::move(*inner));
        }
    }
    return dictionary;
}

} // namespace

std::optional<Dictionary> parsePropertyList(std::string_view xml, Holding holding, std::string* refusedKey) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
        return std::nullopt;
    const pugi::xml_node root = document.child("plist").first_child();
    return isNamed(root, "dict") ? readDictionary(root, 1, holding, refusedKey) : std::nullopt;
}

std::optional<Dictionary> readPropertyList(const std::string& path, Holding holding) {
    const auto xml = readFile(path);
    std::string refusedKey;
    auto root = xml ? parsePropertyList(*xml, holding, &refusedKey) : std::nullopt;
    if (root)
        return root;
    if (refusedKey.empty())
        logLine("Cannot read the property list %s", path.c_str());
    else
        logLine("Cannot read the property list %s: the value of %s is not a text", path.c_str(), refusedKey.c_str());
    return root;
}

} // namespace engine
