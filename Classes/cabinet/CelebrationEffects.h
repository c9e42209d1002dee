// The three parts of the gem celebration. Each adds sprites to a parent that covers the window, and leaves them to
// their actions.
#pragma once

#include "foundation/Prelude.h"

namespace slots {

namespace EffectBrilliantWin {
/// The title, with its turning light and its sparkles.
void createBrilliantWin(Node& parent);
} // namespace EffectBrilliantWin

namespace EffectStarsMenu {
/// Eight coloured stars that pop up around the title and spin.
void createStarsMenu(Node& parent, int z);
} // namespace EffectStarsMenu

namespace EffectDownGems {
/// A fountain of gems from the bottom edge to both sides.
void createEffectDownGems(Node& parent, int z);
} // namespace EffectDownGems

} // namespace slots
