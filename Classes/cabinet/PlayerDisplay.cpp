/*
 * Asks for a cabinet first and returns its panel even if null; the lobby counts only without one.
 */
#include "cabinet/PlayerDisplay.h"

#include "cabinet/KorobkaLoad.h"
#include "lobby/MainMenuLayer.h"

namespace slots {

TopPanel* currentTopPanel() {
    if (const KorobkaLoad* cabinet = SM::returnKorobka())
        return cabinet->topPanel();
    if (const MainMenuLayer* lobby = SM::returnMenu())
        return &lobby->topPanel();
    return nullptr;
}

} // namespace slots
