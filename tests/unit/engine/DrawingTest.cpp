/*
 * Draws small scenes into a 6 by 4 pixel offscreen surface and compares them, letter by letter,
 * with pictures typed into the tests. Window and surface have the same size, so by default one
 * scene unit is one pixel; y grows upwards, while the first text row is the top. drawn() renders a
 * frame, reads the pixels back and turns them into palette letters. Calling it again in a test
 * shows what the renderer keeps between frames.
 */
#include "AssetFixture.h"
#include "gl/OffscreenSurface.h"
#include "gl/Renderer.h"
#include "scene/ColorLayer.h"
#include "scene/Label.h"
#include "scene/Sprite.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Vec2 kCorner{0, 0};

/// '?' for a colour that is not in the palette.
char letterOf(const std::uint8_t* pixel) {
    for (const auto& [letter, rgba] : kPalette) {
        // Blending may round a little, hence the tolerance of 2 in each channel.
        if (std::equal(rgba.begin(), rgba.end(), pixel, [](int a, int b) { return std::abs(a - b) <= 2; }))
            return letter;
    }
    return '?';
}

class Drawing : public AssetFixture {
protected:
    static constexpr int kWidth = 6;
    static constexpr int kHeight = 4;

    Drawing() {
        director().setWindowSize({kWidth, kHeight});
        writePicture("white.png", {"WW", "WW"});
        writePicture("flag.png", {"RG", "BW"});
    }

    Picture drawn(Viewport viewport = {0, 0, kWidth, kHeight}) {
        renderer.drawFrame(director(), viewport);
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
        const Image image = surface->readPixels();
        Picture picture(kHeight);
        for (std::size_t pixel = 0; pixel < image.rgba.size() / 4; ++pixel)
            picture[pixel / kWidth] += letterOf(&image.rgba[4 * pixel]);
        return picture;
    }

    static int liveTextures() {
        int count = 0;
        for (GLuint name = 1; name < 16; ++name)
            count += glIsTexture(name);
        return count;
    }

    // The surface is declared before the renderer, so its GL context exists when the renderer is
    // made and still exists when the renderer is destroyed. It is optional so that a test can
    // replace it.
    std::optional<OffscreenSurface> surface{std::in_place, kWidth, kHeight};
    Renderer renderer;
    Node& scene = director().scene();
};

TEST_F(Drawing, OrdersByZThenInsertionAndPutsNegativeZBehindTheParent) {
    auto& parent = scene.add<Sprite>({.at = {2, 2}, .z = 1, .color = kRed}, "white.png");
    // A child is placed from its parent's lower left corner, here (1, 1), so this one covers
    // columns 0 and 1 of the two lowest rows. Where it meets the parent, red wins.
    parent.add<Sprite>({.at = {0, 0}, .z = -1, .color = kBlue}, "white.png");
    scene.add<Sprite>({.at = {3, 2}, .color = kGreen}, "white.png");
    scene.add<Sprite>({.at = {4, 3}}, "white.png");
    EXPECT_EQ(drawn(), (Picture{"...WW.", ".RRWW.", "BRRG..", "BB...."}));
}

TEST_F(Drawing, AnchorsTurnsClockwiseAndMirrors) {
    scene.add<Sprite>({.at = {0, 4}, .anchor = {0, 1}}, "flag.png");
    scene.add<Sprite>({.at = {3, 3}}, "flag.png").setRotation(90);
    scene.add<Sprite>({.at = {8, 2}, .anchor = {2, 0}}, "flag.png").setFlipped(false, true);
    // A negative scale mirrors about the anchor, which moves the sprite from columns 2 and 3 to 0
    // and 1; setFlipped mirrors it in place.
    scene.add<Sprite>({.at = {2, 0}, .anchor = kCorner}, "flag.png").setScaleX(-1);
    scene.add<Sprite>({.at = {4, 0}, .anchor = kCorner}, "flag.png").setFlipped(true, false);
    EXPECT_EQ(drawn(), (Picture{"RGBRBW", "BWWGRG", "GR..GR", "WB..WB"}));
}

TEST_F(Drawing, BlendsAndHandsDownVisibilityButNotTintOrOpacity) {
    writePicture("glass.png", {"~ ", "~ "});
    scene.add<ColorLayer>({.at = {0, 2}}, kBlue, 255);
    auto& faded = scene.add<Sprite>({.at = {1, 2}, .color = kRed, .opacity = 128}, "white.png");
    // The child stands over columns 2 and 3. Its half-transparent red gives m on blue; with the
    // parent's opacity of 128 applied as well, the red would be only about 64.
    faded.add<Sprite>({.at = {3, 1}}, "glass.png");
    scene.add({.visible = false}).add<Sprite>({.at = {5, 2}}, "white.png");
    EXPECT_EQ(drawn(), (Picture{"BBBBBB", "mmmBBB", "rrr...", "......"}));
}

TEST_F(Drawing, PlacesATrimmedDenseFrameWithinItsUntrimmedSize) {
    // In pixels the trimmed piece is 4 by 2 within 12 by 8. Density 2 halves all of it: the sprite
    // measures 6 by 4, and the piece, 2 by 1, starts one unit from the left and the top. Flipping
    // mirrors that offset too, so it then starts at column 6 - 1 - 2 = 3.
    const Measures measures{{"x", 2},      {"y", 1},   {"width", 4},        {"height", 2},
                            {"left", 2},   {"top", 2}, {"sourceWidth", 12}, {"sourceHeight", 8},
                            {"density", 2}};
    const auto sheet = writeSheet("sheet", {"BBBBBB", "BBRRGG", "BBRRGG", "BBBBBB"}, "piece.png", measures);
    ASSERT_TRUE(assets().loadSheet(sheet));
    auto& sprite = scene.add<Sprite>({.anchor = kCorner}, "piece.png");
    // From here on only the sprite keeps the frame and its texture in use.
    assets().unloadSheet(sheet);
    assets().removeUnusedTextures();

    EXPECT_EQ(sprite.size(), Vec2(6, 4));
    EXPECT_EQ(drawn(), (Picture{"......", ".RG...", "......", "......"}));
    sprite.setFlipped(true, true);
    EXPECT_EQ(drawn(), (Picture{"......", "......", "...GR.", "......"}));
}

TEST_F(Drawing, ATallPictureArrivesWhole) {
    Picture tall(100, "RG");
    tall.back() = "~B";
    writePicture("tall.png", tall);
    scene.add<ColorLayer>({}, kBlue, 255);
    // This sprite hangs from its top edge and shows the first rows; the next stands on its bottom
    // edge and shows the last, so both ends of the 100 rows are seen.
    scene.add<Sprite>({.at = {0, 3}, .anchor = {0, 1}}, "tall.png");
    scene.add<Sprite>({.at = {4, 1}, .anchor = kCorner}, "tall.png");
    EXPECT_EQ(drawn(), (Picture{"BBBBRG", "RGBBRG", "RGBBmB", "RGBBBB"}));
}

TEST_F(Drawing, ANineSliceKeepsItsCorners) {
    writePicture("frame.png", {"RGGGB", "WGGGW", "WGGGW", "BGGGR"});
    // The 5 by 4 picture becomes 6 by 3: the middle column widens to two and the two middle rows
    // shrink to one, while the corners of 2 by 1 keep their pixels.
    scene.add<NineSlice>({.anchor = kCorner}, "frame.png", Vec2{6, 3}, Vec2{2, 1});
    EXPECT_EQ(drawn(), (Picture{"......", "RGGGGB", "WGGGGW", "BGGGGR"}));
}

TEST_F(Drawing, AProgressBarIsCutOffRatherThanSqueezed) {
    writePicture("bar.png", {"RGBW"});
    int row = 0;
    // Percentages are held to the range 0 to 100. The bars climb from the bottom, so 300 is the
    // first row of the picture.
    for (const float percent : {-5.0f, 50.0f, 75.0f, 300.0f})
        scene.add<ProgressBar>({.at = {0, row++}, .anchor = kCorner}, "bar.png", percent);
    EXPECT_EQ(drawn(), (Picture{"RGBW..", "RGB...", "RG....", "......"}));
}

TEST_F(Drawing, ALabelAlignsItsLinesAndTintsItsGlyphs) {
    writePicture("font.png", {"WWWW", "WWWW", "WWWW", "WWWW"});
    folder.write("font.fnt", "common lineHeight=4 base=4 pages=1 density=2\n"
                             "page id=0 file=\"font.png\"\n"
                             "char id=73 x=0 y=0 width=2 height=4 xoffset=0 yoffset=0 xadvance=4\n"
                             "char id=1103 x=0 y=0 width=2 height=2 xoffset=2 yoffset=2 xadvance=4\n");
    const std::pair<Align, Picture> cases[] = {{Align::Left, {"g.g...", "g.g..g", "g.....", "g....."}},
                                               {Align::Centre, {"g.g...", "g.g..g", "..g...", "..g..."}},
                                               {Align::Right, {"g.g...", "g.g..g", "....g.", "....g."}}};
    for (const auto& [align, expected] : cases) {
        scene.removeChildren();
        auto& label = scene.add<Label>({.at = {3, 2}, .color = kGreen, .opacity = 128}, "I", "font.fnt", align);
        // The byte FF cannot occur in UTF-8 and takes no space here. The first line is three
        // advances of 2, so 6 wide, and the second is 2 wide, so centring starts it at (6 - 2) / 2
        // = 2.
        label.setText("II\xFFя\nI");
        EXPECT_EQ(label.size(), Vec2(6, 4));
        EXPECT_EQ(drawn(), expected);
    }
}

TEST_F(Drawing, ScalesIntoTheViewportAndLeavesCleanMargins) {
    scene.add<Sprite>({.scale = 50}, "white.png");
    EXPECT_EQ(drawn({1, 1, 3, 2}), (Picture{"......", ".WWW..", ".WWW..", "......"}));
}

TEST_F(Drawing, JoinsConsecutiveQuadsOfOneTextureAndSkipsWhatCannotBeSeen) {
    scene.add<Sprite>({.at = {1, 1}}, "white.png");
    // Neither this invisible sprite nor the next, which ends at x = 0, may break the run of
    // white.png quads.
    scene.add<Sprite>({.at = {1, 1}, .opacity = 0}, "flag.png");
    scene.add<Sprite>({.at = {-1, 1}}, "flag.png");
    scene.add<Sprite>({.at = {3, 1}, .color = kRed, .opacity = 128}, "white.png");
    EXPECT_EQ(drawn(), (Picture{"......", "......", "WWrr..", "WWrr.."}));
    EXPECT_EQ(renderer.drawCalls(), 1);

    // 20,001 quads of four corners make 80,004 vertices, beyond the 65,536 that 16-bit indices
    // reach. Two calls for the flags and one for the white sprites make 3.
    for (int count = 0; count < 20000; ++count)
        scene.add<Sprite>({.at = {1, 3}}, "flag.png");
    scene.add<Sprite>({.at = {5, 3}}, "flag.png");
    EXPECT_EQ(drawn(), (Picture{"RG..RG", "BW..BW", "WWrr..", "WWrr.."}));
    EXPECT_EQ(renderer.drawCalls(), 3) << "one call cannot hold that many";
}

TEST_F(Drawing, UploadsAgainIntoANewContext) {
    scene.add<Sprite>({.at = {1, 1}}, "flag.png");
    const Picture expected{"......", "......", "RG....", "BW...."};
    EXPECT_EQ(drawn(), expected);
    surface.emplace(kWidth, kHeight);
    // Texture names from the old context mean nothing in the new one, so the renderer has to be
    // told before it draws again.
    renderer.contextRecreated();
    EXPECT_EQ(drawn(), expected);
}

TEST_F(Drawing, DeletesADeadTextureDuringTheNextFrame) {
    scene.add<Sprite>({}, "flag.png");
    drawn();
    const int before = liveTextures();
    scene.removeChildren();
    director().step();
    assets().removeUnusedTextures();
    EXPECT_EQ(liveTextures(), before);
    drawn();
    EXPECT_EQ(liveTextures(), before - 1);
}

TEST_F(Drawing, WhatIsMissingOrDamagedDrawsNothingAndIsLoggedOnce) {
    std::string bytes = readFile(folder.path() + "flag.png").value();
    // Eight bytes on from the start of the tag is the fifth byte of the chunk's data; changing it
    // breaks the chunk's checksum.
    bytes[bytes.find("IDAT") + 8] ^= 0x55;
    folder.write("damaged.png", bytes);
    scene.add<Sprite>({}, "damaged.png");
    scene.add<NineSlice>({}, "absent.png", Vec2{4, 4}, Vec2{1, 1});
    scene.add<ProgressBar>({}, "absent.png", 50);
    scene.add<Label>({}, "text", "absent.fnt");
    drawn();
    EXPECT_EQ(drawn(), Picture(kHeight, "......"));
    using testing::HasSubstr;
    // damaged.png was added first but is logged last, so the damage comes to light only when it is
    // drawn.
    EXPECT_THAT(log, testing::ElementsAre(HasSubstr("absent.png"), HasSubstr("absent.fnt"), HasSubstr("damaged.png")));
}

} // namespace
} // namespace engine
