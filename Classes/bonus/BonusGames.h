// Which bonus games each machine has.
#pragma once

#include "bonus/BonusLayer.h"

namespace slots {

/// Three machines have a second game, which the second bonus symbol triggers.
enum class BonusKind { First, Second };

/// Adds the machine's game of this kind to the cabinet, hidden. Null when the machine has none.
BonusLayer* addBonusGame(Node& cabinet, int z, int machine, BonusKind kind);

} // namespace slots
