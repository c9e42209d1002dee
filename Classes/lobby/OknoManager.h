// A window ("okno") on the common frame: it dims the screen, swallows touches and keeps the game's input off while it
// is open. Each kind is one builder, called once on a new window:
//
//     OknoManager::create().createSettings();
#pragma once

#include "foundation/ModalLayer.h"
#include "foundation/UserSettings.h"
#include "lobby/WindowFrame.h"

#include <string>
#include <vector>

namespace slots {

class MegaBonusWheel;

class OknoManager : public ModalLayer {
public:
    /// An empty window on the root layer.
    [[nodiscard]] static OknoManager& create();
    /// Oldest first. The newest is the registry's current window.
    [[nodiscard]] static std::vector<OknoManager*> openWindows();

    void createNoConnect();
    /// The saved game does not keep the player now: why, and what comes of it.
    void createNotKept(const UserSettings::NotKept& notKept);
    /// Whether the file does not keep the player now, which closes the shop, the offer wall and the social log-in. If
    /// so, the warning opens.
    [[nodiscard]] static bool refusedWhileNotKept();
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

    /// Null in every window but the wheel's.
    [[nodiscard]] MegaBonusWheel* wheel() const;
    /// Whether nothing but its own buttons may close it: the cabinet waits for it, or it is the update prompt or the
    /// warning that the game is not kept.
    [[nodiscard]] bool mustStay() const { return mustStay_; }

private:
    using CloseAction = void (OknoManager::*)();

    /// Builds what every window has, and returns the frame's box.
    Rect createOkno(int z, CloseAction closeAction, FrameType type);
    /// The plate on the frame's top edge.
    Sprite& addHeader(const Rect& frame, float scale);

    // Messages, in MessageWindows.cpp.
    void createWarning(CloseAction closeAction, const std::string& headline, const std::string& advice);
    void offerSmallerBet(const Rect& frame);
    void offerCoinsOnly(const Rect& frame);
    void addBuyCoinsButton(Vec2 at, Vec2 anchor);
    void closeNeedGoldPlay();
    void closeNeedGold();
    void closeDangerVersion();

    // A new level and the machine that it unlocks, in LevelWindows.cpp.
    Rect createAnnouncement(CloseAction closeAction, const std::string& heading, float headingScale);
    void closeOknoLevelUp();
    void closeOknoLevelUpShare();
    /// Goes to the lobby.
    void closeLevelOpenKorobka1();
    /// Stays in the cabinet.
    void closeLevelOpenKorobka2();

    void closeOknoMegaBonus();

    Handle<MegaBonusWheel> wheel_;
    bool mustStay_ = false;
};

} // namespace slots
