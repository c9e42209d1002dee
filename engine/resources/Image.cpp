/*
 * Decodes PNG bytes held in memory into rows of four-byte pixels, and writes such pixels to a
 * file. One reader serves a single pass over the bytes: its header step must come first, since it
 * connects the input and sets the conversions, and the bands then follow in order from the top.
 * Decoding to a whole image is built on decoding by bands, while measuring stops after the header.
 * The caller's bytes are viewed, not copied, and must stay alive meanwhile.
 */
#include "resources/Image.h"

#include "core/Log.h"

#include <algorithm>
#include <cstring>

#include <png.h>

namespace engine {
namespace {

using namespace std::string_view_literals;

// The `sv` literal keeps the zero bytes, at the first of which a plain C string would end.
constexpr auto kLastChunk = "\0\0\0\0IEND\xAE\x42\x60\x82"sv;

constexpr int kBandRows = 32;
constexpr std::size_t kPixelBytes = 4;

/// libpng reports a failure by a long jump, so each call into it is made by a function with nothing to destroy.
class PngReader {
public:
    explicit PngReader(std::string_view bytes) : unread_(bytes) {}
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
    // libpng keeps a pointer to this reader for `supply`, and the destructor frees its structures,
    // so a copy would free them twice.
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    [[nodiscard]] std::optional<ImageSize> readHeader() {
        // `info_` is null also when `png_` could not be made, so one test covers both.
        if (!info_ || !unread_.ends_with(kLastChunk))
            return std::nullopt;
        if (setjmp(png_jmpbuf(png_)))
            return std::nullopt;
        png_set_read_fn(png_, this, supply);
        png_set_user_limits(png_, kLongestImageSide, kLongestImageSide);
        // Texts and colour profiles are of no use here, and may unpack to any size.
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_read_info(png_, info_);

        // Palettes, low bit depths, 16-bit samples and greys all become 8-bit RGB, and an opaque
        // alpha is added where there is none. `readBand` relies on this for its four bytes a
        // pixel.
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, 255, PNG_FILLER_AFTER);
        passes_ = png_set_interlace_handling(png_);
        return ImageSize{static_cast<int>(png_get_image_width(png_, info_)),
                         static_cast<int>(png_get_image_height(png_, info_))};
    }

    /// An interlaced file can only be read as one band.
    [[nodiscard]] bool interlaced() const { return passes_ > 1; }

    // The band must already have its size and buffer. Each pass of an interlaced image goes over
    // the same rows and adds to what the earlier passes left there.
    [[nodiscard]] bool readBand(Image& band) {
        // Set anew here, because the jump target of `readHeader` ended when that method returned.
        if (setjmp(png_jmpbuf(png_)))
            return false;
        for (int pass = 0; pass < passes_; ++pass) {
            for (int row = 0; row < band.height; ++row)
                png_read_row(png_, &band.rgba[kPixelBytes * band.width * row], nullptr);
        }
        return true;
    }

private:
    static void fail(png_structp png, png_const_charp /*reason*/) { png_longjmp(png, 1); }
    static void ignoreWarning(png_structp /*png*/, png_const_charp /*warning*/) {}

    static void supply(png_structp png, png_bytep into, std::size_t count) {
        std::string_view& unread = static_cast<PngReader*>(png_get_io_ptr(png))->unread_;
        // `png_error` does not return, so the copy below never runs past the end.
        if (count > unread.size())
            png_error(png, "cut short");
        std::memcpy(into, unread.data(), count);
        unread.remove_prefix(count);
    }

    std::string_view unread_;
    png_structp png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignoreWarning);
    png_infop info_ = png_create_info_struct(png_);
    int passes_ = 1;
};

} // namespace

std::optional<ImageSize> measurePng(std::string_view bytes) {
    return PngReader(bytes).readHeader();
}

bool decodePng(std::string_view bytes, const BandVisitor& visitor) {
    PngReader reader(bytes);
    const auto size = reader.readHeader();
    if (!size)
        return false;
    Image band{.width = size->width, .rgba = {}};
    // An image of 70 rows comes as bands of 32, 32 and 6, starting at rows 0, 32 and 64. The
    // visitor must leave the band's width and height alone, as they size the next band and give
    // the step to it. It may already have had some bands when a later one fails.
    for (int row = 0; row < size->height; row += band.height) {
        band.height = reader.interlaced() ? size->height : std::min(kBandRows, size->height - row);
        band.rgba.resize(kPixelBytes * band.width * band.height);
        if (!reader.readBand(band))
            return false;
        visitor(row, band);
    }
    return true;
}

std::optional<Image> decodePng(std::string_view bytes) {
    Image image;
    const bool whole = decodePng(bytes, [&image](int firstRow, const Image& band) {
        image.width = band.width;
        image.height = firstRow + band.height;
        image.rgba.insert(image.rgba.end(), band.rgba.begin(), band.rgba.end());
    });
    return whole ? std::optional(std::move(image)) : std::nullopt;
}

bool writePng(const std::string& path, const Image& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // The zero stride stands for rows packed without gaps, so `rgba` must hold four bytes for each
    // of width times height pixels.
    if (png_image_write_to_file(&png, path.c_str(), 0, image.rgba.data(), 0, nullptr))
        return true;
    logLine("Cannot write %s: %s", path.c_str(), png.message);
    return false;
}

} // namespace engine
