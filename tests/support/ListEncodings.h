// Property lists in each encoding that their reader takes, and the references to U+0000 that such a list may hold or
// only seem to hold. Both readers of lists, the settings file's and the configuration's, are tried on all of them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace support {

struct ListEncoding {
    const char* name;
    /// Bytes a character: 1, 2 or 4.
    int width;
    bool bigEndian;
    bool byteOrderMark;
};

inline const ListEncoding kListEncodings[] = {
    {"UTF-8", 1, false, false},    {"UTF-8", 1, false, true},    {"UTF-16LE", 2, false, false},
    {"UTF-16LE", 2, false, true},  {"UTF-16BE", 2, true, false}, {"UTF-16BE", 2, true, true},
    {"UTF-32LE", 4, false, false}, {"UTF-32LE", 4, false, true}, {"UTF-32BE", 4, true, false},
    {"UTF-32BE", 4, true, true},
};

/// A name for traces: "UTF-16BE with a byte-order mark".
inline std::string describe(const ListEncoding& encoding) {
    return std::string(encoding.name) + (encoding.byteOrderMark ? " with a byte-order mark" : " without a mark");
}

/// A list of the entries, whose text is ASCII, declared and written in the encoding.
inline std::string encodedList(const ListEncoding& encoding, std::string_view entries) {
    const std::string ascii = "<?xml version=\"1.0\" encoding=\"" + std::string(encoding.name).substr(0, 6) +
                              "\"?>\n<plist version=\"1.0\"><dict>" + std::string(entries) + "</dict></plist>\n";
    std::u32string characters = encoding.byteOrderMark ? U"\uFEFF" : U"";
    characters.append(ascii.begin(), ascii.end());

    std::string bytes;
    for (const char32_t character : characters) {
        if (encoding.width == 1 && character > 0x7F) {
            bytes += "\xEF\xBB\xBF"; // The one character beyond ASCII is the mark.
            continue;
        }
        for (int byte = 0; byte < encoding.width; ++byte) {
            const int shift = 8 * (encoding.bigEndian ? encoding.width - 1 - byte : byte);
            bytes += static_cast<char>((character >> shift) & 0xFFU);
        }
    }
    return bytes;
}

/// Entries of a list that refer to U+0000 where the reader would cut the text short, or that only look as if they did.
struct NulReference {
    const char* place;
    std::string entries;
    /// The key that the refusal names; empty for a list that is read.
    std::string refusedKey;
    /// What a list that is read holds.
    std::map<std::string, std::string> values{};
};

inline const std::vector<NulReference>& nulReferences() {
    static const std::vector<NulReference> references{
        {"a key", "<key>USER_DATA&#0;junk</key><string>1</string>", "USER_DATA&#0;junk"},
        {"a value", "<key>note</key><string>keep&#0;lost</string>", "note"},
        {"the waiting credits", "<key>held_credits</key><string>wMjUw&#10;w&#0;MTA=&#10;</string>", "held_credits"},
        {"look-alikes",
         "<key>comment</key><string>&#0<!-- -->;</string><key>section</key><string>&#<![CDATA[]]>0;</string>"
         "<key>flag</key><true>&#0;</true>",
         "",
         {{"comment", "&#0;"}, {"section", "&#0;"}, {"flag", "1"}}},
    };
    return references;
}

} // namespace support
