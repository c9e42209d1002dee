#include "Benchmarks.h"
#include "Session.h"
#include "Timing.h"
#include "cabinet/KorobkaLoad.h"
#include "gl/OffscreenSurface.h"
#include "gl/Renderer.h"
#include "support/TemporaryDirectory.h"

#include <GLES2/gl2.h>
#include <cstdio>

namespace bench {
namespace {

using namespace slots;

constexpr int kFirstMachine = 14;
constexpr int kSpins = 20;
constexpr int kMostDrawCalls = 20;
constexpr double kPatienceSeconds = 60;
constexpr double kWindUpSeconds = 0.25;
/// After the wind-up, this many frames pass before the first reel settles.
constexpr int kTurningFrames = 12;

void await(play::Session& session, std::string_view key, std::string_view value) {
    if (!session.waitUntil([&] { return session.stateValue(key) == value; }, kPatienceSeconds))
        throw std::runtime_error("the game did not reach " + std::string(key) + "=" + std::string(value));
}

/// A scene of its own that holds one sprite over the whole window.
void fillWithPicture(Director& plain, const Sprite& picture) {
    plain.setWindowSize(director().windowSize());
    auto& sprite = plain.scene().add<Sprite>({.anchor = {0, 0}}, picture.frame()->name);
    sprite.setScale({winWidth() / sprite.size().x, winHeight() / sprite.size().y});
}

} // namespace

void cabinet(Arguments arguments) {
    const support::TemporaryDirectory data;
    const play::SessionOptions options{.dataDirectory = data.path(), .echoLog = false};
    const OffscreenSurface surface(options.width, options.height);
    play::Session session(options);
    await(session, "screen", "lobby");
    session.open(arguments.empty() ? kFirstMachine : countArgument(arguments, 0));
    await(session, "screen", "cabinet");

    Director plain;
    fillWithPicture(plain, *SM::returnKorobka()->picture());
    Renderer renderer;
    const auto draw = [&](const Director& scene) {
        renderer.drawFrame(scene, {0, 0, options.width, options.height});
        glFinish();
    };
    draw(director());

    std::vector<double> spinning;
    std::vector<double> plains;
    int drawCalls = 0;
    std::size_t allocations = 0;
    for (int spin = 0; spin < kSpins; ++spin) {
        // These stops open no bonus game, so every spin runs to its end untouched.
        session.random().arc4Queue = {1, 1, 1, 1, 1};
        SM::returnKorobka()->StartGameInput();
        session.wait(kWindUpSeconds);
        draw(director());
        for (int frame = 0; frame < kTurningFrames; ++frame) {
            const std::size_t before = allocationsSoFar();
            const double milliseconds = millisecondsOf([&] {
                director().step();
                draw(director());
            });
            allocations += allocationsSoFar() - before;
            drawCalls = std::max(drawCalls, renderer.drawCalls());
            spinning.push_back(milliseconds);
            plains.push_back(millisecondsOf([&] { draw(plain); }));
        }
        await(session, "busy", "0");
    }

    std::printf("draw_calls=%d\nallocations=%zu\nms_per_frame=%.3f\none_sprite_ms_per_frame=%.3f\nratio=%.3f\n",
                drawCalls, allocations, median(spinning), median(plains), median(spinning) / median(plains));
    if (drawCalls > kMostDrawCalls || allocations > 0)
        throw std::runtime_error("a spinning frame takes too many draw calls, or allocates");
}

} // namespace bench
