/*
 * Draws the same moving sprites through the engine and through a bare GL loop, and compares the
 * median time of a frame. The pictures are written to a temporary directory first; the engine
 * loads them from there, and `pixelsOf` hands the decoded pixels to the bare loop, so both start
 * from the same images. Each timed frame includes the buffer swap and the wait for GL to finish.
 */
#include "BareSpriteLoop.h"
#include "Benchmarks.h"
#include "Runtime.h"
#include "SpriteScene.h"
#include "Timing.h"
#include "Window.h"
#include "resources/Texture.h"
#include "scene/Sprite.h"
#include "support/TemporaryDirectory.h"

#include <cstdio>

namespace bench {
namespace {

using namespace engine;

constexpr int kWarmUpFrames = 30;
constexpr int kTimedFrames = 300;

Image pixelsOf(std::string_view frame) {
    const Texture& texture = *assets().frame(frame)->texture;
    Image image{texture.size().width, texture.size().height, {}};
    // The row number is ignored, so the image is right only if the bands arrive from the top down
    // and without gaps.
    const auto append = [&image](int /*firstRow*/, const Image& band) {
        image.rgba.insert(image.rgba.end(), band.rgba.begin(), band.rgba.end());
    };
    if (!texture.decode(append))
        throw std::runtime_error("cannot decode the pictures");
    return image;
}

} // namespace

void sprites(Arguments arguments) {
    const int count = countArgument(arguments, 0);
    const support::TemporaryDirectory pictures;
    if (!writePng(pictures.path() + "background.png", shadedImage(kSceneSize, 255)) ||
        !writePng(pictures.path() + "sprite.png", shadedImage({kSpriteSide, kSpriteSide}, 128)))
        throw std::runtime_error("cannot prepare the pictures");

    // Vertical sync is off, or the swap would wait for the display and hide the difference. The
    // window is made before the runtime and the renderers, so it is also destroyed after them.
    desktop::Window window({.size = kSceneSize, .verticalSync = false});
    const Runtime runtime({.assetDirectory = pictures.path()});
    director().setWindowSize({kSceneSize.width, kSceneSize.height});
    director().scene().add<Sprite>({.anchor = {0, 0}}, "background.png");
    std::vector<Sprite*> nodes(static_cast<std::size_t>(count));
    for (Sprite*& node : nodes)
        node = &director().scene().add<Sprite>({}, "sprite.png");

    Renderer renderer;
    const auto drawNodes = [&](int frame) {
        int sprite = 0;
        for (Sprite* node : nodes) {
            node->setPosition(spriteCentre(sprite, frame));
            // The index advances here, after the position has used it, so both calls see the same
            // sprite.
            node->setRotation(spriteDegrees(sprite++, frame));
        }
        director().step();
        renderer.drawFrame(director(), window.viewport());
    };
    BareSpriteLoop bare(pixelsOf("background.png"), pixelsOf("sprite.png"), count);
    const auto timeFrame = [&](auto draw) {
        return millisecondsOf([&] {
            draw();
            window.swapBuffers();
            glFinish();
        });
    };

    // The two take turns, so that whatever else the machine is doing weighs on both alike.
    std::vector<double> ours;
    std::vector<double> bares;
    for (int frame = 0; frame < kWarmUpFrames + kTimedFrames; ++frame) {
        ours.push_back(timeFrame([&] { drawNodes(frame); }));
        bares.push_back(timeFrame([&] { bare.draw(frame); }));
    }
    // The first 30 of the 330 samples are dropped, which leaves 300 for each median.
    const double ourTime = median({ours.begin() + kWarmUpFrames, ours.end()});
    const double bareTime = median({bares.begin() + kWarmUpFrames, bares.end()});
    std::printf("ms_per_frame=%.3f\nbare_ms_per_frame=%.3f\nratio=%.3f\n", ourTime, bareTime, ourTime / bareTime);
}

} // namespace bench
