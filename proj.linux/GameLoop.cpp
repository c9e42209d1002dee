/*
 * Drives the desktop game from one thread. Each frame waits for the pacer, handles the pending SDL
 * events, runs the due steps and draws once. Events change only minimised_ and closed_ or go to
 * the director as touches, and run reads the two flags to choose between playing, sleeping and
 * returning.
 */
#include "GameLoop.h"

#include "Runtime.h"

namespace desktop {

using engine::TouchPhase;

GameLoop::GameLoop(Window& window, DesktopServices& services)
    : window_(window), services_(services), application_(window.pictureSize().width, window.pictureSize().height) {}

void GameLoop::run() {
    while (!closed_) {
        if (!minimised_)
            playFrame();
        else if (SDL_Event event; SDL_WaitEvent(&event))
            handle(event);
    }
}

void GameLoop::playFrame() {
    // The wait comes before the events, so input that arrives during it still counts for this
    // frame's steps.
    const int steps = pacer_.waitForSteps();
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
    // An event just handled may have hidden or closed the window; then nothing is stepped or
    // drawn.
    if (minimised_ || closed_)
        return;
    for (int step = 0; step < steps; ++step) {
        // Inside the loop, so a request made in one step is answered before the next, even when a
        // frame runs several.
        services_.deliverAnswers();
        engine::director().step();
    }
    renderer_.drawFrame(engine::director(), window_.viewport());
    window_.swapBuffers();
}

void GameLoop::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        closed_ = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            touch(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                  event.button.y);
        break;
    case SDL_MOUSEMOTION:
        // A mouse that moves with the button up is a finger off the glass, so it is ignored.
        if (event.motion.state & SDL_BUTTON_LMASK)
            touch(TouchPhase::Moved, event.motion.x, event.motion.y);
        break;
    default:
        break;
    }
}

void GameLoop::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        setMinimised(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        setMinimised(false);
        break;
    default:
        break;
    }
}

void GameLoop::touch(TouchPhase phase, int x, int y) {
    constexpr int kOnlyFinger = 0;
    engine::director().touch(phase, kOnlyFinger, window_.toPicture(x, y));
}

void GameLoop::setMinimised(bool minimised) {
    // Several window events can report one change, such as minimised and hidden. Only a real
    // change passes, so enterBackground and enterForeground alternate.
    if (minimised == minimised_)
        return;
    minimised_ = minimised;
    if (minimised) {
        application_.enterBackground();
    } else {
        application_.enterForeground();
        // A fresh pacer, so that the time spent asleep is not measured as part of a frame.
        pacer_ = {};
    }
}

} // namespace desktop
