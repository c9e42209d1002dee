// The wheel's spins between the host and the screen. A spin is paid and saved as soon as the host confirms it, whatever
// is on the screen; it then waits here until a wheel can show it.
#pragma once

#include "lobby/WheelRules.h"
#include "scene/Node.h"

#include <deque>

namespace slots {

class WheelSpins : public engine::Node {
public:
    /// Asks the host for the time bonus's free spin.
    void claim();
    /// A granted claim is always paid; a grant that nobody asked for, only if the current window is a wheel at rest.
    void answerClaim(bool granted);

    /// Shows a spin that has been paid: at once, or as soon as nothing is in its way.
    void showWhenPossible(const WheelSpin& spin);

protected:
    void update() override { showNext(); }

private:
    /// Draws and pays the free spin.
    void startRotateKolesoRequest();
    void showNext();

    int unansweredClaims_ = 0;
    std::deque<WheelSpin> waiting_;
};

} // namespace slots
