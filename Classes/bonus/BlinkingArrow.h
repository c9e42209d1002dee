// The arrow that blinks over whatever can be tapped in the bonus games of machines 4 and 11.
#pragma once

#include "foundation/Prelude.h"

namespace slots {

/// Hangs an arrow, pointing down, at a place in `target`. Two arrows alternate if just one of them `startsLit`.
void addBlinkingArrow(Node& target, Vec2 place, bool startsLit = true);
void removeBlinkingArrow(Node& target);

} // namespace slots
