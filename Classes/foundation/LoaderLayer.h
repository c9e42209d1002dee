// An overlay that covers the game and swallows touches while something loads or the host is awaited. There is at most
// one: it attaches itself to the root layer, registers itself in SM and takes the place of an earlier one.
#pragma once

#include "foundation/Prelude.h"

namespace slots {

class LoaderLayer : public Layer {
public:
    enum class Kind { Splash, MachineLoading, WaitSpinner };

    static void createGl();
    /// The screen shown while a machine ("korobka") is opened or left.
    static void createK(int machine);
    /// Does nothing under the splash or a loading screen, which must stay until their own work is done.
    static void createWait();

    /// For a reply that ends a wait: closes the overlay only if it is the wait spinner.
    static void closeWait();
    void closeLoadLayer();

    explicit LoaderLayer(Kind kind) : kind_(kind) {}
    [[nodiscard]] Kind kind() const { return kind_; }

private:
    static LoaderLayer& open(Kind kind);

    Kind kind_;
};

} // namespace slots
