#include "Playing.h"

#include "cabinet/KorobkaLoad.h"

#include <GLES2/gl2.h>

namespace bench {

DrawnGame::DrawnGame()
    : session({.dataDirectory = data.path(), .echoLog = false}),
      surface(session.options().width, session.options().height) {}

void DrawnGame::await(std::string_view key, std::string_view value) {
    constexpr double kPatienceSeconds = 60;
    if (!session.waitUntil([&] { return session.stateValue(key) == value; }, kPatienceSeconds))
        throw std::runtime_error("the game did not reach " + std::string(key) + "=" + std::string(value));
}

void DrawnGame::draw(const engine::Director& scene) {
    renderer.drawFrame(scene, {0, 0, session.options().width, session.options().height});
    glFinish();
}

void DrawnGame::enter(int machine) {
    session.open(machine);
    await("screen", "cabinet");
    draw();
}

void DrawnGame::spinWithoutBonus() {
    session.random().arc4Queue = {1, 1, 1, 1, 1};
    slots::SM::returnKorobka()->StartGameInput();
}

void DrawnGame::leave() {
    slots::SM::returnKorobka()->ExitLobby();
    await("screen", "lobby");
    draw();
}

} // namespace bench
