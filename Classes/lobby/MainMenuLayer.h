// The lobby: the screen from which the player picks a machine. One is built behind the start-up splash and a new one
// after every cabinet; opening a machine removes it.
#pragma once

#include "foundation/Prelude.h"
#include "lobby/AdvertQueue.h"

#include <cstdint>
#include <vector>

namespace slots {

class MenuMoveAndBtnManager;
class TopPanel;

class MainMenuLayer : public Layer {
public:
    /// Builds the fixed elements and starts the music.
    void initElementsMenu();
    /// "After parsing": the log-in is over, so the splash goes.
    void initPosleParsa();
    /// Builds the carousel and shows the player's state.
    void OpenMenu();
    /// Finishes a lobby that was rebuilt after a cabinet.
    void ExitLobbyMenu();
    /// Hands over to a machine, from 1 to 17; the lobby is gone afterwards.
    void btnOpenSlot(int machine);

    void onTouchMenu() { setInputEnabled(true); }
    void offTouchMenu() { setInputEnabled(false); }

    /// Takes over the advert ("reklama") schedule.
    void settings_reklama(const std::vector<Advert>& schedule);
    /// Queues the adverts of one trigger type.
    void openTypeReklama(int type);
    [[nodiscard]] AdvertQueue& adverts() { return adverts_; }

    /// There from `initElementsMenu` on.
    [[nodiscard]] TopPanel& topPanel() const { return *topPanel_; }
    /// Null until `OpenMenu`.
    [[nodiscard]] MenuMoveAndBtnManager* carousel() const { return carousel_.get(); }

protected:
    void update() override;

private:
    void createBottomBar();
    void createJacpot(const Rect& store);
    void updateJackpotCounter();
    void setInputEnabled(bool enabled);
    void uncover();

    static void openSettings();
    /// Opens the VIP status overview.
    static void openSatus();

    Handle<TopPanel> topPanel_;
    Handle<MenuMoveAndBtnManager> carousel_;
    Handle<Button> storeButton_;
    Handle<Button> vipButton_;
    Handle<Label> jackpotLabel_;
    std::int64_t jackpot_ = 0;
    AdvertQueue adverts_;
};

} // namespace slots
