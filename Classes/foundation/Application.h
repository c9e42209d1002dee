// The game as its host sees it. The host makes an engine::Runtime, calls `callbacks::startTimer` and then makes this;
// from there on it steps, draws and touches the engine's director, and reports the two events below.
#pragma once

namespace slots {

class Application {
public:
    /// Launches the game in a window of this many pixels.
    Application(int width, int height);

    void enterBackground();
    void enterForeground();
};

} // namespace slots
