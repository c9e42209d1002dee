// Lays out a page about a bonus game. Every item gets a box of its own, so no text or picture can overlap another.
#pragma once

#include "cabinet/PayTablePage.h"
#include "cabinet/PayTableStories.h"
#include "resources/PropertyList.h"

namespace slots {

/// `symbolFrames` is the machine's "symbol" dictionary.
void createBonusStranica(PayTablePage& page, const story::Page& story, const Dictionary& symbolFrames);

} // namespace slots
