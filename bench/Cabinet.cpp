/*
 * Measures frames of a cabinet while its reels turn, against a scene that draws the same
 * background picture as a single sprite. For each spin it lets the reels wind up, then times a
 * fixed number of frames of both scenes and waits until the game is idle. It reports the median
 * times and their ratio, the highest number of draw calls and the allocations, and fails on the
 * last two only.
 */
#include "Benchmarks.h"
#include "Playing.h"
#include "Timing.h"
#include "cabinet/KorobkaLoad.h"

#include <cstdio>

namespace bench {
namespace {

using namespace slots;

constexpr int kSpins = 20;
constexpr int kMostDrawCalls = 20;
constexpr double kWindUpSeconds = 0.25;
/// After the wind-up, this many frames pass before the first reel settles.
constexpr int kTurningFrames = 12;

/// A scene of its own that holds one sprite over the whole window.
void fillWithPicture(Director& plain, const Sprite& picture) {
    plain.setWindowSize(director().windowSize());
    auto& sprite = plain.scene().add<Sprite>({.anchor = {0, 0}}, picture.frame()->name);
    // Stretches each axis separately, so the picture covers the window whatever its proportions.
    sprite.setScale({winWidth() / sprite.size().x, winHeight() / sprite.size().y});
}

} // namespace

void cabinet(Arguments arguments) {
    DrawnGame game;
    game.await("screen", "lobby");
    game.enter(arguments.empty() ? kFirstMachine : countArgument(arguments, 0));

    Director plain;
    fillWithPicture(plain, *SM::returnKorobka()->picture());

    std::vector<double> spinning;
    std::vector<double> plains;
    int drawCalls = 0;
    std::size_t allocations = 0;
    for (int spin = 0; spin < kSpins; ++spin) {
        game.spinWithoutBonus();
        game.playthrough.wait(kWindUpSeconds);
        game.draw();
        for (int frame = 0; frame < kTurningFrames; ++frame) {
            // Only the game's own step and drawing lie between the two readings; the plain scene
            // and the growing vectors stay outside.
            const std::size_t before = allocationsSoFar();
            const double milliseconds = millisecondsOf([&] {
                director().step();
                game.draw();
            });
            allocations += allocationsSoFar() - before;
            // The worst frame counts, not the average.
            drawCalls = std::max(drawCalls, game.renderer.drawCalls());
            spinning.push_back(milliseconds);
            // Timed right after the game's frame, so that both medians are taken under the same
            // load on the machine.
            plains.push_back(millisecondsOf([&] { game.draw(plain); }));
        }
        // The next spin may start only once this one has finished.
        game.await("busy", "0");
    }

    std::printf("draw_calls=%d\nallocations=%zu\nms_per_frame=%.3f\none_sprite_ms_per_frame=%.3f\nratio=%.3f\n",
                drawCalls, allocations, median(spinning), median(plains), median(spinning) / median(plains));
    if (drawCalls > kMostDrawCalls || allocations > 0)
        throw std::runtime_error("a spinning frame takes too many draw calls, or allocates");
}

} // namespace bench
