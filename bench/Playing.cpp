/*
 * Runs a whole game for the benchmarks: `enter` and `leave` wait for the screen to change before
 * they draw, so a caller that times them measures the work up to a finished picture.
 */
#include "Playing.h"

#include "cabinet/KorobkaLoad.h"

#include <GLES2/gl2.h>

namespace bench {

DrawnGame::DrawnGame()
    : playthrough({.dataDirectory = data.path(), .echoLog = false}),
      surface(playthrough.options().width, playthrough.options().height) {}

void DrawnGame::await(std::string_view key, std::string_view value) {
    constexpr double kPatienceSeconds = 60;
    if (!playthrough.reaches(key, value, kPatienceSeconds))
        throw std::runtime_error("the game did not reach " + std::string(key) + "=" + std::string(value));
}

void DrawnGame::draw(const engine::Director& scene) {
    renderer.drawFrame(scene, {0, 0, playthrough.options().width, playthrough.options().height});
    // Without this the call could return while drawing commands are still queued, and a timing
    // would miss them.
    glFinish();
}

void DrawnGame::enter(int machine) {
    playthrough.open(machine);
    await("screen", "cabinet");
    draw();
}

void DrawnGame::spinWithoutBonus() {
    // Assigning replaces whatever an earlier spin left in the queue.
    playthrough.random().arc4Queue = {1, 1, 1, 1, 1};
    slots::SM::returnKorobka()->StartGameInput();
}

void DrawnGame::leave() {
    slots::SM::returnKorobka()->ExitLobby();
    await("screen", "lobby");
    draw();
}

} // namespace bench
