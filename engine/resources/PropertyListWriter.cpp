/*
 * Turns a Dictionary into the text of an XML property list. The static entry point makes a
 * short-lived writer whose one string starts out as the XML opening; nested dictionaries are
 * appended to it by recursion, and the closing tag goes on last. Text takes the simplest form that
 * can hold it: as it stands, with character references, or as Base64 data.
 */
#include "resources/PropertyList.h"

#include "core/Base64.h"
#include "core/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kOpening =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n";
constexpr std::string_view kClosing = "</plist>\n";

/// Printable ASCII that needs no escaping, which is nearly all that the game stores.
constexpr auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '&' && c != '<' && c != '>'; };

bool xmlCanHold(std::string_view text) {
    while (!text.empty()) {
        // A character that yields no value counts as 0, which the next line treats as a control
        // character, so such text is refused too.
        const char32_t code = takeCharacter(text).value_or(0);
        const bool control = code < ' ' && code != '\t' && code != '\n' && code != '\r';
        if (control || code == 0xFFFE || code == 0xFFFF)
            return false;
    }
    return true;
}

// Works byte by byte: '&' becomes "&#38;" and a newline "&#10;". Bytes above '~' are copied as
// they are, because a reference for each byte would break up a multi-byte UTF-8 character.
std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (isPlain(c) || byte > '~')
            result += c;
        else
            result += "&#" + std::to_string(byte) + ';';
    }
    return result;
}

} // namespace

class PropertyListWriter {
public:
    static std::string format(const Dictionary& root) {
        PropertyListWriter writer;
        writer.writeDictionary(root);
        writer.xml_ += kClosing;
        // The move is written out because a member, unlike a local variable, would be copied on
        // return.
        return std::move(writer.xml_);
    }

private:
    void writeDictionary(const Dictionary& dictionary) {
        newLine() += "<dict>\n";
        ++depth_;
        for (const Dictionary::Entry& entry : dictionary.entries_) {
            // A key has no other form to fall back on, and one such key would leave the whole file unreadable.
            if (!std::all_of(entry.key.begin(), entry.key.end(), isPlain) && !xmlCanHold(entry.key))
                continue;
            writeElement("key", escaped(entry.key));
            if (entry.dictionary)
                writeDictionary(*entry.dictionary);
            else
                writeText(entry.text);
        }
        --depth_;
        newLine() += "</dict>\n";
    }

    void writeText(std::string_view text) {
        if (std::all_of(text.begin(), text.end(), isPlain))
            writeElement("string", text);
        else if (xmlCanHold(text))
            writeElement("string", escaped(text));
        else
            writeElement("data", encodeBase64(text));
    }

    void writeElement(std::string_view name, std::string_view content) {
        newLine().append("<").append(name).append(">").append(content).append("</").append(name).append(">\n");
    }

    // Hands back the string itself, so that callers append the rest of the line after its tabs.
    std::string& newLine() { return xml_.append(depth_, '\t'); }

    std::string xml_{kOpening};
    std::size_t depth_ = 0;
};

std::string formatPropertyList(const Dictionary& root) {
    return PropertyListWriter::format(root);
}

} // namespace engine
