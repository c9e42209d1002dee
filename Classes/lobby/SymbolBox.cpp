/*
 * Chooses a machine's icon and builds the sprite with it. A number that isMachine rejects gets a
 * general picture, but machine() still returns that number unchanged.
 */
#include "lobby/SymbolBox.h"

#include "cabinet/PerMachine.h"

namespace slots {
namespace {

// The position in this list decides which machine gets which icon, so entries must not be
// reordered.
constexpr PerMachine<const char*> kIcons{
    "Box_icon_drellamy.png",   "Box_icon_spindrel.png",  "Box_icon_torvelle.png",   "Box_icon_quibbet.png",
    "Box_icon_pellowin.png",   "Box_icon_zandrel_2.png", "Box_icon_pellowin_2.png", "Box_icon_bramwick.png",
    "Box_icon_drellamy_2.png", "Box_icon_zandrel.png",   "Box_icon_gorvath.png",    "Box_icon_caldrovi.png",
    "Box_icon_brisolt.png",    "Box_icon_mopple.png",    "Box_icon_Yelmir.png",     "Box_icon_Quessaly2.png",
    "Box_icon_Tavvish.png",
};

const char* iconOf(int machine) {
    return isMachine(machine) ? rowOf(kIcons, machine) : "machine.png";
}

} // namespace

SymbolBox& SymbolBox::createSymbolMenu(Node& parent, int z, int machine) {
    return parent.add<SymbolBox>({.anchor = {0.5f, 0}, .scale = uiScale(), .z = z}, machine);
}

SymbolBox::SymbolBox(int machine) : Sprite(iconOf(machine)), machine_(machine) {}

} // namespace slots
