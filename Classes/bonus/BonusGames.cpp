/*
 * Maps a machine number and a kind of bonus to the game that serves it. Each table row holds a
 * pointer to an instance of one factory template, so callers deal with the base class alone. A
 * lookup builds the game of the first matching row.
 */
#include "bonus/BonusGames.h"

#include "bonus/BramwickBonus.h"
#include "bonus/BrisoltBonus.h"
#include "bonus/CaldroviBonus.h"
#include "bonus/DrellamyBonus.h"
#include "bonus/GorvathBonus.h"
#include "bonus/GorvathBonus2.h"
#include "bonus/MoppleBonus.h"
#include "bonus/Quessaly2.h"
#include "bonus/QuibbetBonus.h"
#include "bonus/SpindrelBonus.h"
#include "bonus/Tavvish.h"
#include "bonus/TorvelleBonus1.h"
#include "bonus/TorvelleBonus2.h"
#include "bonus/YelmirBonus.h"
#include "bonus/YelmirBonus2.h"
#include "bonus/Zandrel2Bonus.h"
#include "bonus/ZandrelBonus.h"
#include "bonus/ZirazOzidBonus.h"
#include "bonus/ZirazOzidTwoBonus.h"

namespace slots {
namespace {

template <std::derived_from<BonusLayer> Game>
BonusLayer& make(Node& cabinet, int z) {
    // `openBonusGame` makes the layer visible when the game is triggered.
    return cabinet.add<Game>({.z = z, .visible = false});
}

struct Entry {
    int machine;
    BonusKind kind;
    BonusLayer& (*make)(Node& cabinet, int z);
};

// One class may serve several machines, as `DrellamyBonus` does 1 and 9. A machine with two games
// has a row for each kind.
constexpr Entry kGames[] = {
    {1, BonusKind::First, make<DrellamyBonus>},   {2, BonusKind::First, make<SpindrelBonus>},
    {3, BonusKind::First, make<TorvelleBonus1>},  {3, BonusKind::Second, make<TorvelleBonus2>},
    {4, BonusKind::First, make<QuibbetBonus>},    {5, BonusKind::First, make<ZirazOzidBonus>},
    {6, BonusKind::First, make<Zandrel2Bonus>},   {7, BonusKind::First, make<ZirazOzidTwoBonus>},
    {8, BonusKind::First, make<BramwickBonus>},   {9, BonusKind::First, make<DrellamyBonus>},
    {10, BonusKind::First, make<ZandrelBonus>},   {11, BonusKind::First, make<GorvathBonus>},
    {11, BonusKind::Second, make<GorvathBonus2>}, {12, BonusKind::First, make<CaldroviBonus>},
    {13, BonusKind::First, make<BrisoltBonus>},   {14, BonusKind::First, make<MoppleBonus>},
    {15, BonusKind::First, make<YelmirBonus>},    {15, BonusKind::Second, make<YelmirBonus2>},
    {16, BonusKind::First, make<Quessaly2>},      {17, BonusKind::First, make<Tavvish>},
};

} // namespace

BonusLayer* addBonusGame(Node& cabinet, int z, int machine, BonusKind kind) {
    for (const Entry& game : kGames) {
        if (game.machine == machine && game.kind == kind)
            return &game.make(cabinet, z);
    }
    // Reached for an unlisted machine or kind, such as machine 4 with `Second`; nothing has been
    // added to the cabinet then.
    return nullptr;
}

} // namespace slots
