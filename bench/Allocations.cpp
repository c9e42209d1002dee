/*
 * Checks that a running scene draws its frames without touching the heap. The program's operator
 * new is replaced by one that raises a counter for the calling thread, and the benchmark reads
 * that counter before and after a batch of frames. A few warm-up frames come first, so that
 * one-time allocations are over before the counted batch begins. The check fails if the warm-up
 * counts nothing or the counted batch counts anything.
 */
#include "Benchmarks.h"
#include "Runtime.h"
#include "SpriteScene.h"
#include "gl/OffscreenSurface.h"
#include "gl/Renderer.h"
#include "scene/ColorLayer.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "support/TemporaryDirectory.h"

#include <cstdio>
#include <new>

namespace {

// One counter for each thread, so it needs no locking, and work on other threads does not disturb
// the figure.
thread_local std::size_t allocationCount = 0;

} // namespace

// NOLINTBEGIN(cppcoreguidelines-no-malloc): the program's allocator is replaced by one that counts.
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    // The throwing form below goes through here, and the standard array forms end up in these two,
    // so each request is counted once.
    ++allocationCount;
    // malloc may return null for a size of 0, which would look like a failure, so at least one
    // byte is requested.
    return std::malloc(std::max<std::size_t>(size, 1));
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    operator delete(memory);
}
// NOLINTEND(cppcoreguidelines-no-malloc)

namespace bench {
namespace {

using namespace engine;

constexpr int kWarmUpFrames = 5;
constexpr int kCountedFrames = 60;
constexpr int kSprites = 50;

constexpr std::string_view kFont = "common lineHeight=32\n"
                                   "page id=0 file=\"sprite.png\"\n"
                                   "char id=48 x=0 y=0 width=32 height=32 xoffset=0 yoffset=0 xadvance=32\n";

/// Every kind of node that draws, under every kind of action that moves.
void populate(Node& scene) {
    const FramePtr frame = assets().frame("sprite.png");
    // The same frame twice: the animation does its work of switching frames without needing a
    // second picture.
    assets().addAnimation("flicker", {{frame, frame}, 0.05f});
    scene.add<ColorLayer>({}, Color{0, 0, 64}, 128);
    scene.add<NineSlice>({.at = {200, 200}}, "sprite.png", Vec2{100, 60}, Vec2{8, 8});
    scene.add<ProgressBar>({.at = {300, 200}}, "sprite.png", 40);
    scene.add<Label>({.at = {400, 200}}, "000\n00", "font.fnt").run(forever(fadeOut(0.2f), fadeIn(0.2f)));
    for (int index = 0; index < kSprites; ++index) {
        auto& sprite = scene.add<Sprite>({.at = spriteCentre(index, 0)}, "sprite.png");
        // The two moves cancel out, as do the two scalings below, so the sprites stay near their
        // places however long the scene runs.
        sprite.run(forever(moveBy(0.2f, {30, 10}, Ease::SineOut), delay(0.1f), moveBy(0.2f, {-30, -10})));
        sprite.run(forever(rotateBy(0.3f, 90), scaleTo(0.1f, 2), scaleTo(0.1f, 1)));
        sprite.run(forever(animate("flicker")));
    }
}

} // namespace

std::size_t allocationsSoFar() {
    return allocationCount;
}

void allocations(Arguments /*arguments*/) {
    // Declared first and so destroyed last, after the runtime that reads its assets from here. The
    // surface likewise outlives the runtime and the renderer.
    const support::TemporaryDirectory pictures;
    pictures.write("font.fnt", kFont);
    if (!writePng(pictures.path() + "sprite.png", shadedImage({kSpriteSide, kSpriteSide}, 128)))
        throw std::runtime_error("cannot prepare the pictures");

    const OffscreenSurface surface(kSceneSize.width, kSceneSize.height);
    const Runtime runtime({.assetDirectory = pictures.path()});
    populate(director().scene());
    Renderer renderer;
    const auto allocationsIn = [&](int frames) {
        const std::size_t before = allocationCount;
        for (int frame = 0; frame < frames; ++frame) {
            director().step();
            renderer.drawFrame(director(), {0, 0, kSceneSize.width, kSceneSize.height});
        }
        return allocationCount - before;
    };

    // Also a test of the counter itself: the first frames are bound to allocate, so a zero would
    // mean that the replaced operators are not in use and that a later zero proves nothing.
    if (allocationsIn(kWarmUpFrames) == 0)
        throw std::runtime_error("allocations are not being counted");
    const std::size_t steady = allocationsIn(kCountedFrames);
    // Printed before the check, so the figure is seen even when the benchmark then fails.
    std::printf("frames=%d\nallocations=%zu\n", kCountedFrames, steady);
    if (steady > 0)
        throw std::runtime_error("a steady frame allocates");
}

} // namespace bench
