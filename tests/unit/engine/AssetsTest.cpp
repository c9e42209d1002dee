/*
 * Tests what the asset caches keep, let go and refuse. The tests write small pictures, sheets and
 * fonts into the fixture's folder, load them through assets() and check the result together with
 * the captured log. expectOneLogLineNaming also empties the log, so refusals in a loop are counted
 * one by one.
 */
#include "AssetFixture.h"

namespace engine {
namespace {

class AssetCaches : public AssetFixture {
protected:
    std::string loadSheetWithWidth(const std::string& sheet, int width) {
        std::string path = writeSheet(sheet, {"RGBW"}, "shared.png", {{"width", width}, {"height", 1}});
        EXPECT_TRUE(assets().loadSheet(path));
        return path;
    }
};

TEST_F(AssetCaches, TheNewestLoadedSheetDecidesASharedName) {
    const auto first = loadSheetWithWidth("first", 1);
    const auto second = loadSheetWithWidth("second", 2);
    const auto third = loadSheetWithWidth("third", 3);
    // Unloading an older sheet changes nothing, but unloading the newest brings back the frame of
    // the one before, so overridden frames have to be kept.
    assets().unloadSheet(first);
    EXPECT_EQ(assets().frame("shared.png")->size.x, 3);
    assets().unloadSheet(third);
    EXPECT_EQ(assets().frame("shared.png")->size.x, 2);
    assets().unloadSheet(second);
    EXPECT_FALSE(assets().hasFrame("shared.png"));
}

TEST_F(AssetCaches, DropOnlyWhatNothingUses) {
    writePicture("alone.png", {"R"});
    loadSheetWithWidth("sheet", 1);
    // Weak pointers watch the textures without keeping them alive, as shared ones would.
    const std::weak_ptr<Texture> image = assets().frame("alone.png")->texture;
    const std::weak_ptr<Texture> sheet = assets().frame("shared.png")->texture;
    assets().removeUnusedTextures();
    EXPECT_TRUE(image.expired());

    // The animation now holds the frame, and the frame its texture, so the texture goes only after
    // the animation is removed.
    assets().addAnimation("blink", {{assets().frame("shared.png")}, 1});
    assets().removeUnusedFrames();
    EXPECT_TRUE(assets().hasFrame("shared.png"));
    assets().removeAnimation("blink");
    assets().removeUnusedFrames();
    EXPECT_TRUE(sheet.expired());
}

TEST_F(AssetCaches, AMissIsLoggedOnceAndObservedEveryTime) {
    int observed = 0;
    assets().observeMissing([&](std::string_view) { ++observed; });
    EXPECT_FALSE(assets().animation("dance"));
    EXPECT_FALSE(assets().animation("dance"));
    EXPECT_EQ(observed, 2);
    expectOneLogLineNaming("dance");
}

TEST_F(AssetCaches, RefuseASheetWithImpossibleMeasures) {
    // Each set is impossible for the 2 by 1 picture: x 1 plus width 2 ends at 3, past the edge.
    // For the two values of 2147483647 the sum overflows a 32-bit int, so a plain addition could
    // miss it.
    const Measures cases[] = {
        {{"x", 1}, {"width", 2}}, {{"y", -1}},      {{"height", 2}}, {{"x", 2147483647}, {"width", 2147483647}},
        {{"width", -1}},          {{"density", 0}}, {{"left", -1}},  {{"width", 2}, {"sourceWidth", 1}}};
    for (const Measures& measures : cases) {
        SCOPED_TRACE(testing::PrintToString(measures));
        EXPECT_FALSE(assets().loadSheet(writeSheet("bad", {"RG"}, "piece.png", measures)));
        EXPECT_FALSE(assets().hasFrame("piece.png"));
        expectOneLogLineNaming("bad.plist");
    }
}

TEST_F(AssetCaches, RefuseASheetWhenEitherFileIsCutShort) {
    const auto sheet = writeSheet("cut", {"RG"}, "piece.png", {{"width", 2}, {"height", 1}});
    for (const std::string name : {"cut.plist", "cut.png"}) {
        const std::string whole = readFile(folder.path() + name).value();
        // Every shorter length is tried, the empty file included, while the other file is whole.
        // The log must name the file that was cut, and the sheet must still load at the end, so no
        // refusal may be remembered.
        for (std::size_t length = 0; length < whole.size(); ++length) {
            folder.write(name, whole.substr(0, length));
            ASSERT_FALSE(assets().loadSheet(sheet)) << name << " cut to " << length;
            expectOneLogLineNaming(name);
        }
        folder.write(name, whole);
    }
    EXPECT_TRUE(assets().loadSheet(sheet));
}

TEST_F(AssetCaches, RefuseAnOversizedImage) {
    writePicture("huge.png", {std::string(kLongestImageSide + 1, 'R')});
    EXPECT_FALSE(assets().frame("huge.png"));
    EXPECT_FALSE(assets().frame("huge.png"));
    expectOneLogLineNaming("huge.png");
}

TEST_F(AssetCaches, RefuseAMalformedFont) {
    writePicture("page.png", {"WW"});
    const std::string common = "common lineHeight=1\n";
    const std::string page = "page id=0 file=\"page.png\"\n";
    const std::string glyph = "char id=65 x=0 y=0 width=2 height=1 xadvance=2\n";
    // In order: nothing at all, no page, no glyph, fewer glyphs than announced, a line that breaks
    // off, a glyph reaching past the page (1 + 2 > 2) and a density of 0.
    const std::string cases[] = {"",
                                 common + glyph,
                                 common + page,
                                 common + page + "chars count=2\n" + glyph,
                                 common + page + glyph + "char id=66 x=",
                                 common + page + "char id=65 x=1 width=2 height=1 xadvance=2",
                                 "common lineHeight=1 density=0\n" + page + glyph};
    int number = 0;
    for (const std::string& text : cases) {
        // A new name each time keeps a case from meeting what may be remembered of the one before.
        const std::string name = std::to_string(++number) + ".fnt";
        folder.write(name, text);
        EXPECT_FALSE(assets().font(name)) << text;
        expectOneLogLineNaming(name);
    }
    folder.write("sound.fnt", common + page + glyph);
    EXPECT_TRUE(assets().font("sound.fnt"));
}

} // namespace
} // namespace engine
