// The input is a downloaded sheet's property list. Whatever frames it yields must lie within their texture.
#include "Fuzzing.h"

#include "resources/Image.h"
#include "scene/Canvas.h"
#include "scene/Sprite.h"

#include <cmath>

namespace {

using namespace engine;

// Receives the quads of the frame being drawn and only checks them. A failed check throws out of
// the draw and so ends the target.
class CheckingCanvas final : public Canvas {
    void drawQuad(const std::shared_ptr<Texture>& /*texture*/, const Rect& source, const Rect& target,
                  const Transform& /*toWindow*/, Color /*tint*/, std::uint8_t /*opacity*/) override {
        // Source corners are fractions of the texture; the small margin lets rounding pass at the
        // edges.
        constexpr Rect kTexture = Rect{0, 0, 1, 1}.grown(0.001f);
        fuzz::require(kTexture.contains(source.at(0, 0)) && kTexture.contains(source.at(1, 1)), "outside the texture");
        fuzz::require(std::isfinite(target.right()) && std::isfinite(target.top()), "a frame of no finite size");
    }
};

} // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int kSide = 64;
    static const support::TemporaryDirectory folder;
    // Static, so the texture is written once per process and only the sheet beside it changes
    // between inputs.
    static const bool textureWritten = writePng(
        folder.path() + "sheet.png", {kSide, kSide, std::vector<std::uint8_t>(std::size_t{kSide} * kSide * 4)});
    fuzz::require(textureWritten, "cannot write the texture");

    const std::string text(data, data + size);
    const std::string path = folder.write("sheet.plist", text);

    const LogRedirect quiet([](std::string_view) {});
    const Runtime runtime({.assetDirectory = folder.path(), .writableDirectory = folder.path()});
    // A sheet that is turned down is a good outcome. One that loads must also parse below, or
    // value() throws.
    if (!assets().loadSheet(path))
        return 0;
    const Dictionary sheet = parsePropertyList(text).value();
    for (const std::string& name : sheet.dictionary("frames").keys()) {
        director().scene().add<Sprite>({}, name);
        director().scene().add<NineSlice>({}, name, Vec2{100, 100}, Vec2{20, 20});
    }
    // The sheet goes before the draw, so the nodes must still draw properly once it is unloaded.
    assets().unloadSheet(path);
    CheckingCanvas canvas;
    director().draw(canvas);
    return 0;
}
