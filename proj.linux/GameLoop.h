// Runs the game in its window: 60 steps a second, the mouse as a finger, and asleep while minimised.
#pragma once

#include "DesktopServices.h"
#include "Window.h"
#include "core/FramePacer.h"
#include "foundation/Application.h"

namespace desktop {

class GameLoop {
public:
    GameLoop(Window& window, DesktopServices& services);

    /// Returns when the window is closed.
    void run();

private:
    void playFrame();
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void touch(engine::TouchPhase phase, int x, int y);
    void setMinimised(bool minimised);

    Window& window_;
    DesktopServices& services_;
    slots::Application application_;
    engine::Renderer renderer_;
    engine::FramePacer pacer_;
    bool minimised_ = false;
    bool closed_ = false;
};

} // namespace desktop
