// The host's callbacks that came before the game could act on them. They are kept, and run in order once it can.
#pragma once

#include <deque>
#include <functional>

namespace slots {

/// Runs call-backs at once when it is open, and holds them until then.
class Gate {
public:
    void pass(std::function<void()> callback);
    void open();

private:
    void runHeld();

    std::deque<std::function<void()>> held_;
    bool open_ = false;
};

struct HeldCallbacks {
    [[nodiscard]] static HeldCallbacks& shared();

    /// For windows, which need the interface's art.
    Gate interfaceLoaded;
    /// Until then a credit waits in the settings file, since its save would write an empty player over the stored one.
    bool playerLoaded = false;
    /// While the waiting credits are applied, a new one queues behind them.
    bool applyingCredits = false;
    /// Whether the file holds every credit that waits: the save that followed the last of them succeeded.
    bool waitingSaved = true;
};

} // namespace slots
