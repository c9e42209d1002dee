// A machine's icon, as the lobby, the loading screen and the new-machine window show it.
#pragma once

#include "foundation/Prelude.h"

namespace slots {

class SymbolBox : public Sprite {
public:
    /// Adds the icon at the interface's scale, anchored at the middle of its bottom edge.
    static SymbolBox& createSymbolMenu(Node& parent, int z, int machine);

    explicit SymbolBox(int machine);

    [[nodiscard]] int machine() const { return machine_; }

private:
    int machine_;
};

} // namespace slots
