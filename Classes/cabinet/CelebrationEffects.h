// The three parts of the gem celebration. Each adds sprites to a parent that covers the window, and leaves them to
// their actions.
#pragma once

#include "foundation/Prelude.h"

namespace slots {

struct EffectBrilliantWin {
    /// The title, with its turning light and its sparkles.
    static void createBrilliantWin(Node& parent);
};

struct EffectStarsMenu {
    /// Eight coloured stars that pop up around the title and spin.
    static void createStarsMenu(Node& parent, int z);
};

struct EffectDownGems {
    /// A fountain of gems from the bottom edge to both sides.
    static void createEffectDownGems(Node& parent, int z);
};

} // namespace slots
