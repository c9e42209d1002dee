/*
 * Tests both directions of the property list code: text to Dictionary, and Dictionary back to
 * text. Parsing is tried on strings in memory, with the refused key and reason checked, and then
 * through readPropertyList on files, where each failure must also reach the log. Faults in file
 * operations are injected, and a lack of memory is staged through pugixml's global allocation
 * functions. Round trips are also checked by Python's plistlib, so python3 must be installed.
 */
#include "resources/PropertyList.h"
#include "AssetFixture.h"
#include "support/FileFaults.h"

#include <cstring>

#include <pugixml.hpp>

namespace engine {
namespace {

using namespace std::string_literals;

TEST(PropertyList, ReadsEveryKindOfValue) {
    // Text and CDATA join into one value. A number is read as far as it goes, so -12 apples gives
    // -12; one too large is held at the limit of int, and nan counts as 0. Without a Holding
    // argument an array is skipped instead of refused.
    const auto root = parsePropertyList(propertyList(R"(
        <key>text</key> <string>a &amp; <![CDATA[<b>]]></string> <!-- a remark -->
        <key>count</key> <integer>-12 apples</integer>
        <key>huge</key> <integer>99999999999999999999999</integer>
        <key>real</key> <real> 0.25</real>
        <key>odd</key> <real>nan</real>
        <key>yes</key> <true/>
        <key>list</key> <array><string>skipped</string></array>
        <key>inner</key> <dict><key>b</key><string/><key>a</key><string>1</string></dict>)"));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->text("text"), "a & <b>");
    EXPECT_EQ(root->integer("count"), -12);
    EXPECT_EQ(root->integer("huge"), std::numeric_limits<int>::max());
    EXPECT_EQ(root->number("real"), 0.25f);
    EXPECT_EQ(root->number("odd"), 0);
    EXPECT_EQ(root->integer("yes"), 1);
    EXPECT_FALSE(root->contains("list"));
    // The keys come out sorted, not in the order of the file, where b stands first.
    EXPECT_THAT(root->dictionary("inner").keys(), testing::ElementsAre("a", "b"));
    // Asking for a dictionary where a text is stored gives an empty one instead of failing.
    EXPECT_TRUE(root->dictionary("text").empty());
}

TEST(PropertyList, AListOfTextsTakesNumbersBooleansAndDataAsTextAndRefusesAllElse) {
    // The data element holds base64, and its decoded bytes become the text: aGk= gives hi.
    const std::string texts = R"(<key>s</key><string>a</string> <key>i</key><integer>-12</integer>
        <key>r</key><real>0.25</real> <key>t</key><true/> <key>f</key><false/> <key>d</key><data>aGk=</data>)";
    const auto root = parsePropertyList(propertyList(texts), Holding::TextsOnly);
    ASSERT_TRUE(root);
    EXPECT_THAT((std::vector{root->text("s"), root->text("i"), root->text("r"), root->text("t"), root->text("f"),
                             root->text("d")}),
                testing::ElementsAre("a", "-12", "0.25", "1", "0", "hi"));

    for (const char* other : {"<array><string>a</string></array>", "<date>2024-01-01T00:00:00Z</date>",
                              "<dict><key>a</key><string>b</string></dict>", "<array/>"}) {
        const std::string xml = propertyList(texts + "<key>other</key>" + other);
        Refusal refusal;
        EXPECT_FALSE(parsePropertyList(xml, Holding::TextsOnly, &refusal)) << other;
        EXPECT_EQ(refusal.key, "other");
        EXPECT_EQ(refusal.reason, "the value of other is neither text nor a number");
        // The same list passes without TextsOnly, which shows that the refusal comes from the mode
        // and not from the XML.
        EXPECT_TRUE(parsePropertyList(xml)) << other;
    }
}

TEST(PropertyList, AKeyThatXmlCannotHoldIsLeftOut) {
    Dictionary root;
    root.set("kept", "1");
    const std::string written = formatPropertyList(root);
    // The first literal is split because \x01b would be read as one longer escape. The others are
    // a lone NUL, a byte that UTF-8 does not use, the surrogate U+D800, the noncharacter U+FFFE
    // and an overlong form of NUL.
    for (const std::string& key : {"a\x01"
                                   "b"s,
                                   "\0"s, "\xFF"s, "\xED\xA0\x80"s, "\xEF\xBF\xBE"s, "\xC0\x80"s}) {
        Dictionary inner;
        inner.set(key, "1");
        // The bad key names the outer entry as well, so the whole entry has to vanish and the
        // output must equal that of kept alone.
        root.set(key, inner);
    }
    EXPECT_EQ(formatPropertyList(root), written);
}

TEST(PropertyList, AnyTextSurvivesThisReaderAndAnIndependentOne) {
    // The s suffix on a\0b keeps its full three bytes; a plain literal would end at the NUL. Some
    // of these texts are not valid UTF-8 or hold characters that XML forbids.
    const std::string texts[] = {"",     " ",     " padded ", "\r\n\t\r",     "<a href=\"'\">&amp;]]>", "Привет 🎰",
                                 "\x01", "a\0b"s, "\xFF\xD0", "\xED\xA0\x80", "\xEF\xBF\xBF",           "\x7F"};
    const support::TemporaryDirectory folder;
    // Markup and a carriage return in the key test its escaping too: an XML parser turns a raw
    // carriage return into a line feed.
    const std::string key = " <&>\r";
    Dictionary root;
    for (const std::string& text : texts) {
        // The count of entries so far gives the names 0, 1, 2 and so on, which serve as file names
        // as well.
        const std::string name = std::to_string(root.keys().size());
        Dictionary inner;
        inner.set(key, text);
        root.set(name, inner);
        // The raw bytes go to a file of that name, for the Python script to compare with.
        folder.write(name, text);
        const auto reread = parsePropertyList(formatPropertyList(root));
        ASSERT_TRUE(reread);
        EXPECT_EQ(reread->dictionary(name).text(key), text);
    }

    folder.write("all.plist", formatPropertyList(root));
    // In a raw string \r reaches Python as an escape, which Python resolves itself. plistlib
    // returns data elements as bytes and strings as str, so the script encodes just the latter
    // before comparing. Its assert on root keeps an empty list from passing without one
    // comparison.
    const std::string check = folder.write("check.py", R"(
import pathlib, plistlib
folder = pathlib.Path(__file__).parent
root = plistlib.loads((folder / "all.plist").read_bytes())
assert root
for name, inner in root.items():
    value = inner[" <&>\r"]
    assert (value if isinstance(value, bytes) else value.encode()) == (folder / name).read_bytes(), name
)");
    // A failed assert ends Python with a nonzero status, which std::system passes on.
    EXPECT_EQ(std::system(("python3 '" + check + "'").c_str()), 0);
}

TEST(PropertyList, AReferenceToNulIsRefusedWhereverItStandsSinceItWouldEndTheText) {
    struct Case {
        std::string entries;
        std::string refusedKey;
    };
    // 4294967296 is two to the power of 32 and &#x100000000; is the same number in hexadecimal;
    // both become 0 when cut to 32 bits, so they have to be refused like a plain &#0;.
    const Case cases[] = {
        {"<key>a&#0;b</key><string>1</string>", "a&#0;b"},
        {"<key>x</key><string>x&#0;y</string>", "x"},
        {"<key>x</key><integer>5&#x000;</integer>", "x"},
        {"<key>x</key><string>&#4294967296;</string>", "x"},
        {"<key>x</key><dict><key>inner</key><string>&#x100000000;</string></dict>", "inner"},
    };
    for (const Case& refused : cases) {
        // A list of texts refuses a dictionary before it looks inside.
        const bool nested = refused.refusedKey == "inner";
        for (const Holding holding : {Holding::Anything, nested ? Holding::Anything : Holding::TextsOnly}) {
            Refusal refusal;
            EXPECT_FALSE(parsePropertyList(propertyList(refused.entries), holding, &refusal)) << refused.entries;
            // A refused key is reported as the file spells it, with the reference unresolved, so
            // the message holds no NUL.
            EXPECT_EQ(refusal.key, refused.refusedKey);
            EXPECT_THAT(refusal.reason, testing::HasSubstr(refused.refusedKey + " refers to U+0000"));
        }
    }

    // Lookalikes that stay as written: a capital X, a missing semicolon, CDATA, and a reference
    // without digits. The comment is ignored, while &#10; is a true reference and becomes a line
    // feed. Base64 data may hold a NUL, since its length does not depend on one.
    const auto kept = parsePropertyList(propertyList(R"(<key>x</key><string>&#X0;&#0<![CDATA[&#0;]]>&#10;&#;</string>
        <key>y</key><data>AGI=</data> <!-- &#0; -->)"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->text("x"), "&#X0;&#0&#0;\n&#;");
    EXPECT_EQ(kept->text("y"), "\0b"s);
}

TEST(PropertyList, RefusesWhatIsMalformed) {
    std::string opening;
    std::string closing;
    // So many levels could exhaust the stack of a reader that calls itself for each one; the list
    // must be refused, not crash the program.
    for (int depth = 0; depth < 100000; ++depth) {
        opening += "<key>k</key><dict>";
        closing += "</dict>";
    }
    const std::string cases[] = {"",
                                 "not XML",
                                 "<dict/>",
                                 "<plist><array/></plist>",
                                 propertyList("<key>no value</key>"),
                                 propertyList("<string>no key</string>"),
                                 propertyList("<key>one</key><key>two</key>"),
                                 propertyList(opening + closing)};
    for (const std::string& xml : cases)
        EXPECT_FALSE(parsePropertyList(xml)) << xml.substr(0, 80);
}

/// A list file that is not read, and why.
struct Unread {
    const char* what;
    // Without a value no file is written, so the path leads nowhere.
    std::optional<std::string> bytes;
    // The file operation that is made to fail, or empty for none. The word memory selects
    // NoMemoryForXml instead.
    std::string failingOperation;
    ReadError::Kind kind;
    // Only a part of the expected message, since it is matched as a substring.
    std::string cause;
};

// pugixml takes a null result as running out of memory and reports that as the status of the
// parse.
void* noMemory(std::size_t /*size*/) {
    return nullptr;
}

/// Memory for the parser runs out for as long as it lives.
class NoMemoryForXml {
public:
    // Both functions are set together, so the old deallocator is passed along unchanged.
    NoMemoryForXml() { pugi::set_memory_management_functions(noMemory, free_); }
    ~NoMemoryForXml() { pugi::set_memory_management_functions(allocate_, free_); }
    // The functions are global to the program, and a copy would put them back while the other
    // object still counts on them.
    NoMemoryForXml(const NoMemoryForXml&) = delete;
    NoMemoryForXml& operator=(const NoMemoryForXml&) = delete;

private:
    // Member initialisers run before the constructor's body, so this saves the real allocator
    // before it is replaced.
    pugi::allocation_function allocate_ = pugi::get_memory_allocation_function();
    pugi::deallocation_function free_ = pugi::get_memory_deallocation_function();
};

using ListFile = AssetFixture;

TEST_F(ListFile, ThatIsNotReadGivesOneLogLineWithTheCause) {
    using Kind = ReadError::Kind;
    // One byte above kLargestFile is enough to be refused. The broken XML is 25 characters long,
    // so offset 24 is its last character.
    const Unread cases[] = {
        {"no file", std::nullopt, "", Kind::Missing, std::strerror(ENOENT)},
        {"a read that fails", propertyList(""), "read", Kind::Unreadable, std::strerror(EIO)},
        {"no memory", propertyList(""), "memory", Kind::Unreadable, std::strerror(ENOMEM)},
        {"too large a file", std::string(kLargestFile + 1, ' '), "", Kind::Damaged,
         "bytes are more than the " + std::to_string(kLargestFile) + " that are read"},
        {"XML that breaks", "<plist><dict><key>a</key>", "", Kind::Damaged,
         "the XML breaks at offset 24: Start-end tags mismatch"},
        {"no dictionary", "<plist><array/></plist>", "", Kind::Damaged,
         "it is not a property list with a dictionary at its root"},
        {"a key alone", propertyList("<key>lonely</key>"), "", Kind::Damaged, "the key lonely has no value"},
        {"a value alone", propertyList("<string>1</string>"), "", Kind::Damaged, "a value <string> has no key"},
        {"a refused value", propertyList("<key>x</key><array/>"), "", Kind::Damaged,
         "the value of x is neither text nor a number"},
        {"a reference to U+0000", propertyList("<key>x</key><string>&#0;</string>"), "", Kind::Damaged,
         "the value of x refers to U+0000"},
    };
    for (const Unread& unread : cases) {
        SCOPED_TRACE(unread.what);
        const std::string path = folder.path() + "list.plist";
        // Clears away the file of the case before, which would otherwise be found where none
        // should be.
        std::filesystem::remove(path);
        if (unread.bytes)
            folder.write("list.plist", *unread.bytes);
        support::FileFaults faults{.failingName = unread.failingOperation, .error = EIO};
        ReadError error;
        {
            // The block confines the faults to the read; both guards are gone before the results
            // are checked.
            const support::WatchedFiles watched(faults);
            // NoMemoryForXml can be neither copied nor moved, so it is built in place inside the
            // optional.
            const std::optional<NoMemoryForXml> noMemory =
                unread.failingOperation == "memory" ? std::optional<NoMemoryForXml>(std::in_place) : std::nullopt;
            EXPECT_FALSE(readPropertyList(path, Holding::TextsOnly, &error));
        }
        EXPECT_EQ(error.kind, unread.kind);
        EXPECT_EQ(log, std::vector{"Cannot read the property list " + path + ": " + error.cause});
        EXPECT_THAT(error.cause, testing::HasSubstr(unread.cause));
        // The comparison above covers the whole log, so the next case must start with an empty
        // one.
        log.clear();
    }
}

} // namespace
} // namespace engine
