// A window ("okno") on the common frame: it dims the screen, swallows touches and keeps the game's input off while it
// is open. Each kind is one builder, called once on a new window:
//
//     OknoManager::create().createSettings();
#pragma once

#include "foundation/ModalLayer.h"

#include <string>

namespace slots {

class OknoManager : public ModalLayer {
public:
    /// An empty window on the root layer.
    [[nodiscard]] static OknoManager& create();

    void createNoConnect();
    /// The balance does not cover the bet.
    void createNeedGold();
    /// The update prompt, which never closes.
    void createDangerVersion(const std::string& text);
    void createLevelUp(int level);
    /// Announces the machine ("korobka") at this lobby place, counted from 0.
    void createLevelOpenKorobka(int slot);
    void createSettings();
    /// The prize wheel; `canSpin` enables its free spin.
    void createCollectMegaBonus(bool canSpin);

    void closeOkno();

    /// The host's answer to the claim of a free wheel spin. It is safe at any moment, and closes the wait spinner.
    static void collectBonusEndRequest(bool granted);
};

} // namespace slots
