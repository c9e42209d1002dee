// The assets that the recipes built, as the engine reads them.
#include "foundation/KorobkaSettings.h"
#include "foundation/Machines.h"
#include "foundation/Prelude.h"
#include "foundation/TextTools.h"
#include "resources/PropertyList.h"

#include <gmock/gmock.h>

#include <set>

namespace slots {
namespace {

// Members are set up before the constructor body runs: first runtime, then the two lists read
// through listPath, and last the shared sheets that the frame checks look in.
class BuiltAssets : public testing::Test {
protected:
    BuiltAssets() {
        // The lobby's sheet is left out: it is not loaded while a machine is open.
        for (const char* sheet :
             {"interface", "interface_2", "interface_animation", "SymbolBox", "interface_pvr", "Interface_Anim_pvr"})
            load(sheet);
    }

    static std::string listPath(const std::string& name) { return files().assetDirectory() + name + ".plist"; }
    static void load(const std::string& sheet) { EXPECT_TRUE(assets().loadSheet(listPath(sheet))) << sheet; }
    static void expectFrame(const std::string& name) { EXPECT_TRUE(assets().hasFrame(name)) << name; }

    // Each key under the owner names one animation, and its frame names are the prefix, one suffix
    // and ".png" joined. With the prefix "a_" and the frames "1,2", both "a_1.png" and "a_2.png"
    // must be loaded. An owner with no keys passes without a single check.
    void expectAnimations(const std::string& owner) const {
        const Dictionary& definitions = animations.dictionary(owner);
        for (const std::string& name : definitions.keys()) {
            const Dictionary& animation = definitions.dictionary(name);
            EXPECT_EQ(animation.text("animation_name"), name);
            EXPECT_GT(animation.number("animation_delay"), 0) << name;
            EXPECT_NE(animation.text("animation_frame"), "") << name;
            for (const std::string& suffix : splitString(animation.text("animation_frame"), ","))
                expectFrame(animation.text("animation_prefix") + suffix + ".png");
        }
    }

    // Stays ahead of the two lists, because members are initialised in the order of their
    // declaration and both lists are read through files().
    Runtime runtime{{.assetDirectory = SLOTS_ASSETS, .writableDirectory = SLOTS_ASSETS}};
    const Dictionary settings = readPropertyList(listPath("settings")).value();
    const Dictionary animations = readPropertyList(listPath("Animations")).value();
};

TEST_F(BuiltAssets, TheSharedAnimationsHaveTheirFrames) {
    // expectAnimations finds nothing wrong with an empty dictionary, so emptiness is ruled out
    // first.
    EXPECT_FALSE(animations.dictionary("Box").empty());
    expectAnimations("Box");
}

TEST_F(BuiltAssets, EveryFontHasAllOfPrintableAscii) {
    for (const char* name :
         {font::kText, font::kPanel, font::kScore, font::kDigits, font::kGold, font::kPrice, font::kWarning}) {
        // The 95 characters from the space to '~' each need a width, the space included. The loop
        // ends at 126, so even a signed char does not overflow.
        for (char letter = ' '; letter <= '~'; ++letter)
            EXPECT_GT(Label({letter}, name).size().x, 0) << name << " lacks " << letter;
    }
}

// The parameter is the machine's number, counted from 1.
class BuiltMachine : public BuiltAssets, public testing::WithParamInterface<int> {};

TEST_P(BuiltMachine, HasEveryKeyFrameAndSoundThatTheGameAsksFor) {
    const std::string number = std::to_string(GetParam());
    const Dictionary& machine = settings.dictionary(number);
    const KorobkaSettings definition = firstRunMachine(GetParam());
    // The machine's own sheets come on top of the shared ones and must be loaded before any frame
    // below is looked up.
    for (const std::string& sheet : builtInSheets(settings.dictionary("atlas_name").text("n_" + number)))
        load(sheet);

    // Stops the test on a mismatch, since the name also selects the animations and forms the line
    // frames' names below.
    ASSERT_EQ(machine.text("name"), atlasNameForBox(GetParam()));
    for (const char* key : {"name_slots", "Fon_pole_down_pos_Y", "Symbol_down_pos_Y", "pos_s1_X", "pos_s2_X",
                            "pos_s3_X", "pos_s4_X", "pos_s5_X"})
        EXPECT_NE(machine.text(key), "") << key;
    expectFrame(machine.text("name_fon"));
    expectFrame(machine.text("name_fon_pole"));
    expectAnimations(machine.text("name"));

    // The wild is added by hand, because the strips of some machines do not hold it and its
    // picture is wanted all the same. The set keeps a code that recurs on the strips from being
    // checked again.
    std::set<int> symbols{symbol::kWild};
    for (const std::vector<int>& strip : definition.strips[0])
        symbols.insert(strip.begin(), strip.end());
    for (const int code : symbols)
        EXPECT_TRUE(assets().hasFrame(machine.dictionary("symbol").text(std::to_string(code)))) << "symbol " << code;

    // Both texts hold one drawing per line, parted by '#'. A machine with nine lines needs nine
    // pieces that are not empty, as splitString drops empty ones.
    for (const char* drawing : {"set", "set_2"})
        EXPECT_THAT(splitString(machine.dictionary("line_setting").text(drawing), "#"),
                    testing::SizeIs(definition.lines.size()));
    for (std::size_t line = 1; line <= definition.lines.size(); ++line) {
        const std::string suffix = std::to_string(line);
        EXPECT_TRUE(machine.dictionary("Btn_line_set").dictionary("1").contains("btn_" + suffix));
        for (const std::string& prefix :
             {std::string("Line"), machine.text("name") + "_line_a_", machine.text("name") + "_line_n_"})
            expectFrame(prefix + suffix + ".png");
    }

    const Dictionary& sounds = machine.dictionary("Sound");
    // With a count of zero the loop below would check nothing and still pass. Sounds are numbered
    // from 0, so a count of 3 asks for the keys 0, 1 and 2.
    EXPECT_GT(sounds.integer("kol"), 0);
    for (int index = 0; index < sounds.integer("kol"); ++index)
        EXPECT_TRUE(files().find(sounds.text(std::to_string(index)))) << sounds.text(std::to_string(index));
}

// Range leaves out its end, hence the + 1 that brings in the last machine.
INSTANTIATE_TEST_SUITE_P(All, BuiltMachine, testing::Range(1, kMachineCount + 1));

} // namespace
} // namespace slots
