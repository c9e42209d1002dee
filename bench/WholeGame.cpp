// Loading times, memory and speed of the whole game. Its fixed delays pass in no time here, so what is timed is the
// work that a player waits for on top of them, up to the first drawn frame.
#include "Benchmarks.h"
#include "Playing.h"
#include "Timing.h"
#include "foundation/HostCallbacks.h"
#include "foundation/Machines.h"

#include <cstdio>
#include <malloc.h>

namespace bench {
namespace {

/// The heap in use, which under the software driver includes the textures.
double megabytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

} // namespace

void load(Arguments /*arguments*/) {
    DrawnGame game;
    game.draw();
    const double lobby = millisecondsOf([&] {
        game.await("screen", "lobby");
        game.draw();
    });
    std::printf("lobby_ms=%.0f\n", lobby);

    double slowest = 0;
    for (int machine = 1; machine <= slots::kMachineCount; ++machine) {
        const double milliseconds = millisecondsOf([&] { game.enter(machine); });
        std::printf("machine_%d_ms=%.0f\n", machine, milliseconds);
        slowest = std::max(slowest, milliseconds);
        game.leave();
    }
    std::printf("slowest_machine_ms=%.0f\n", slowest);
}

void memory(Arguments /*arguments*/) {
    DrawnGame game;
    game.await("screen", "lobby");
    int round = 0;
    const auto megabytesAfter = [&](int rounds) {
        for (; round < rounds; ++round) {
            game.enter(round % slots::kMachineCount + 1);
            game.leave();
            game.playthrough.events.clear();
            game.playthrough.log.clear();
        }
        return megabytesInUse();
    };
    const double early = megabytesAfter(20);
    const double late = megabytesAfter(200);
    std::printf("mb_after_20=%.2f\nmb_after_200=%.2f\nratio=%.4f\n", early, late, late / early);
}

void speed(Arguments /*arguments*/) {
    constexpr int kSpins = 200;
    DrawnGame game;
    slots::callbacks::setUserSettingString("USER_DATA", "100000000,200");
    game.await("screen", "lobby");
    game.enter(kFirstMachine);

    const std::uint64_t firstStep = engine::director().stepCount();
    const double milliseconds = millisecondsOf([&] {
        for (int spin = 0; spin < kSpins; ++spin) {
            game.spinWithoutBonus();
            game.await("busy", "0");
        }
    });
    const double gameSeconds = static_cast<double>(engine::director().stepCount() - firstStep) * engine::kStepSeconds;
    std::printf("times_real_time=%.0f\n", gameSeconds * 1000 / milliseconds);
}

} // namespace bench
