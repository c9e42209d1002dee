// The first three pages of the pay table, which every machine lays out alike.
#pragma once

#include "cabinet/PayTablePage.h"
#include "resources/PropertyList.h"

namespace slots {

struct KorobkaSettings;

/// What each symbol pays, in bets per line. `symbolFrames` is the machine's "symbol" dictionary.
void createStranica1(PayTablePage& page, const KorobkaSettings& definition, const Dictionary& symbolFrames);
/// The lines and the rules of a spin.
void createStranica2(PayTablePage& page);
/// The risk game.
void createStranica3(PayTablePage& page);

} // namespace slots
