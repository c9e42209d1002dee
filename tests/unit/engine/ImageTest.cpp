/*
 * Writes small PNG files into memory with libpng, decodes them with decodePng and compares the
 * outcome with pixels worked out by hand. A Kind carries both forms of one pixel; encode repeats
 * the stored form down a column one pixel wide, and the test repeats the decoded form as often.
 */
#include "resources/Image.h"

#include <gmock/gmock.h>
#include <png.h>

namespace engine {
namespace {

constexpr int kHeight = 70;

/// A kind of PNG file, one pixel as it stores it, and the same pixel decoded.
struct Kind {
    int colourType;
    int depth;
    int interlace;
    std::vector<png_byte> stored;
    std::vector<std::uint8_t> rgba;
};

/// A column of that pixel.
std::string encode(const Kind& kind) {
    std::string bytes;
    // It captures nothing, so that it converts to the plain function pointer libpng takes; the
    // string travels as the io pointer instead.
    const auto append = [](png_structp png, png_bytep data, std::size_t count) {
        static_cast<std::string*>(png_get_io_ptr(png))->append(data, data + count);
    };
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // The empty flush matters: given null, libpng would flush the io pointer as if it were a FILE.
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    png_set_IHDR(png, info, 1, kHeight, kind.depth, kind.colourType, kind.interlace, 0, 0);
    if (kind.colourType == PNG_COLOR_TYPE_PALETTE) {
        const png_color colour{1, 2, 3};
        const png_byte alpha = 4;
        png_set_PLTE(png, info, &colour, 1);
        png_set_tRNS(png, info, &alpha, 1, nullptr);
    }
    std::vector<png_byte> row = kind.stored;
    // Each row points at the same buffer, which has to outlive png_write_png.
    std::vector<png_bytep> rows(kHeight, row.data());
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

TEST(Png, EveryKindDecodesToFourBytesAPixel) {
    // In the first kind the top bit of 0x80 is the pixel, and 1 of 1 becomes 255. Samples of 16
    // bits are stored high byte first, so 1, 0 decodes to 1.
    const Kind kinds[] = {{PNG_COLOR_TYPE_GRAY, 1, PNG_INTERLACE_NONE, {0x80}, {255, 255, 255, 255}},
                          {PNG_COLOR_TYPE_GRAY_ALPHA, 8, PNG_INTERLACE_NONE, {7, 9}, {7, 7, 7, 9}},
                          {PNG_COLOR_TYPE_PALETTE, 4, PNG_INTERLACE_NONE, {0}, {1, 2, 3, 4}},
                          {PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_ADAM7, {1, 2, 3}, {1, 2, 3, 255}},
                          {PNG_COLOR_TYPE_RGBA, 16, PNG_INTERLACE_NONE, {1, 0, 2, 0, 3, 0, 4, 0}, {1, 2, 3, 4}}};
    for (const Kind& kind : kinds) {
        std::vector<std::uint8_t> expected;
        for (int row = 0; row < kHeight; ++row)
            expected.insert(expected.end(), kind.rgba.begin(), kind.rgba.end());
        const auto image = decodePng(encode(kind));
        ASSERT_TRUE(image) << "colour type " << kind.colourType;
        EXPECT_EQ(image->height, kHeight);
        EXPECT_EQ(image->rgba, expected) << "colour type " << kind.colourType;
    }
}

} // namespace
} // namespace engine
