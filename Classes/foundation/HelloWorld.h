// The root layer, the scene's only child: every screen, window and long-lived manager is a child of it. It runs the
// start-up chain and then alternates between the lobby and a cabinet.
#pragma once

#include "foundation/Prelude.h"

#include <ctime>
#include <optional>

namespace slots {

class HelloWorld : public Layer {
public:
    HelloWorld();

    /// The player is loaded: the lobby is shown.
    void endLoadParse();
    /// Opens the cabinet ("korobka") of `SM::machineBeingOpened`.
    void openKorobka();
    /// Builds a new lobby after a cabinet was left.
    void openMenu();
    /// Opens the shop ("magazin").
    void openMagazin();

    /// Switch the input of the lobby and of the cabinet, whichever exists. While a modal layer is open both
    /// switch it off, so a new screen asks for it once it is built, and each such layer once it has closed.
    void onTouchGame();
    void offTouchGame();

    /// The application goes to the background (the "tray") and comes back.
    void go_to_trai();
    void go_back_trai();

    /// The carousel's page, from 1. Setting it also stores it, without a flush.
    [[nodiscard]] int lobbyPage() const { return lobbyPage_; }
    void setLobbyPage(int page);

private:
    void startLoadGame();
    MainMenuLayer& addLobby();

    int lobbyPage_ = 1;
    std::optional<std::time_t> backgroundSince_;
};

} // namespace slots
