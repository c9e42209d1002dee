#include "foundation/Application.h"

#include "foundation/HelloWorld.h"

namespace slots {

Application::Application(int width, int height) {
    director().setWindowSize({width, height});
    director().scene().add<HelloWorld>();
}

void Application::enterBackground() {
    director().setPaused(true);
    audio().stopMusic();
    audio().pauseEffects();
    if (auto* root = SM::returnHello())
        root->go_to_trai();
}

void Application::enterForeground() {
    // The music stays off until a screen starts it again.
    director().setPaused(false);
    audio().resumeEffects();
    if (auto* root = SM::returnHello())
        root->go_back_trai();
}

} // namespace slots
