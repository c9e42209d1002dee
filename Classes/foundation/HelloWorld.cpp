/*
 * Runs the start-up chain, then swaps between the lobby and a cabinet. The constructor restores
 * the saved settings, registers the loader and timer managers and schedules the steps that load
 * the art. `startLoadGame` then builds the remaining managers and a lobby without input, and
 * `endLoadParse` shows that lobby once the player is there. The screens find each other through
 * the pointers registered in `SM`, so each object is registered before anything looks it up.
 */
#include "foundation/HelloWorld.h"

#include "cabinet/GoldManager.h"
#include "cabinet/KorobkaLoad.h"
#include "cabinet/LevelManager.h"
#include "foundation/AudioManager.h"
#include "foundation/Depth.h"
#include "foundation/HeldCallbacks.h"
#include "foundation/Loader.h"
#include "foundation/LoaderLayer.h"
#include "foundation/ModalLayer.h"
#include "foundation/ParseManagerPlus.h"
#include "foundation/UserSettings.h"
#include "lobby/BonusTimeManager.h"
#include "lobby/MagazinManager.h"
#include "lobby/MainMenuLayer.h"
#include "lobby/OknoManager.h"
#include "lobby/StatusManager.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace slots {
namespace {

constexpr int kLobbyPages = 6;
/// After longer than this in the background, the time bonus's countdown is no longer trusted.
constexpr std::time_t kShortAbsenceSeconds = 10;

void countStart() {
    UserSettings& settings = UserSettings::shared();
    const int starts = settings.getIntegerForKey(key::kStartCount);
    // At the largest int the count stays put, since one more would overflow.
    if (starts < std::numeric_limits<int>::max())
        settings.setIntegerForKey(key::kStartCount, starts + 1);
}

} // namespace

HelloWorld::HelloWorld() {
    SM::crH(this);
    countStart();
    setLobbyPage(UserSettings::shared().getIntegerForKey(key::kLobbyPage));
    logLine("Window: %d x %d", SM::returnWinSizeWidth(), SM::returnWinSizeHeight());

    SM::ReloadGameHello();
    LoaderLayer::createGl();
    auto& loader = add<Loader>();
    SM::crL(loader);
    SM::crTimeBonus(add<BonusTimeManager>());

    const auto loadInterface = [&loader] {
        loader.load_png();
        HeldCallbacks::shared().interfaceLoaded.open();
    };
    // The delays add up: the interface loads at 0.2 s, the menu atlas at 1.7 s and the managers
    // follow at 2.9 s. The lambdas run after the constructor has returned, but refer to the Loader
    // itself, a child of this layer.
    run(sequence(after(0.2f, loadInterface), after(1.5f, [&loader] { loader.onAtlasMenu(); }),
                 after(1.2f, [this] { startLoadGame(); })));

    // The player hears of it before play, over the splash, and again as each spell of failed saves begins.
    UserSettings::shared().tellWhenNotKept([] {
        // The state is read again when the gate lets this run, so a save that has succeeded
        // meanwhile opens no window.
        HeldCallbacks::shared().interfaceLoaded.pass([] {
            if (const auto& notKept = UserSettings::shared().notKept())
                OknoManager::create().createNotKept(*notKept);
        });
    });
}

void HelloWorld::startLoadGame() {
    SM::crSt(add<StatusManager>());
    SM::crAudioM(add<AudioManager>());
    SM::returnAudio()->initAudioManager();
    SM::crGold(add<GoldManager>());
    SM::crLevel(add<LevelManager>());
    SM::crPP(add<ParseManagerPlus>());
    addLobby().offTouchMenu();

    auto& account = add<ParseManager>();
    // Registered before its start, because the host's answers look the account up in `SM` and may
    // arrive from inside a request.
    SM::crParse(account);
    account.initParseTestManager();
}

MainMenuLayer& HelloWorld::addLobby() {
    auto& lobby = add<MainMenuLayer>({.z = root_z::kScreen});
    SM::crMenu(lobby);
    lobby.initElementsMenu();
    return lobby;
}

void HelloWorld::endLoadParse() {
    MainMenuLayer& lobby = *SM::returnMenu();
    lobby.initPosleParsa();
    SM::returnLoader()->isLoadAtlas();
    lobby.OpenMenu();
    onTouchGame();
}

void HelloWorld::openKorobka() {
    // The caller must have set the machine in `SM` beforehand.
    const int machine = SM::shared().machineBeingOpened;
    SM::returnLoader()->LoadAtlas(machine);
    SM::crKor(add<KorobkaLoad>({.z = root_z::kScreen}, machine));
    SM::returnPrPlus()->openKorobka(machine);
}

void HelloWorld::openMenu() {
    MainMenuLayer& lobby = addLobby();
    lobby.OpenMenu();
    lobby.ExitLobbyMenu();
    onTouchGame();
}

void HelloWorld::openMagazin() {
    MagazinManager& shop = MagazinManager::create();
    SM::crMagazin(shop);
    shop.createMagazin();
}

void HelloWorld::onTouchGame() {
    if (ModalLayer::topmost()) {
        offTouchGame();
        return;
    }
    if (auto* lobby = SM::returnMenu())
        lobby->onTouchMenu();
    if (auto* cabinet = SM::returnKorobka())
        cabinet->onTouchMenu();
}

void HelloWorld::offTouchGame() {
    if (auto* lobby = SM::returnMenu())
        lobby->offTouchMenu();
    if (auto* cabinet = SM::returnKorobka())
        cabinet->offTouchMenu();
}

void HelloWorld::go_to_trai() {
    backgroundSince_ = wallClock().now();
}

void HelloWorld::go_back_trai() {
    // Taking the time out means that a second return without a new departure does nothing. Exactly
    // 10 seconds away still counts as short; 11 asks for the times again.
    const std::optional<std::time_t> since = std::exchange(backgroundSince_, std::nullopt);
    if (!since || wallClock().now() - *since <= kShortAbsenceSeconds)
        return;
    // No account exists until `startLoadGame`, so a return during the splash asks for nothing.
    if (auto* account = SM::returnParse())
        account->zaprosBonusTime(true);
}

void HelloWorld::setLobbyPage(int page) {
    // A stored page out of range is pulled in and written back: 0 becomes 1, and 9 becomes 6.
    lobbyPage_ = std::clamp(page, 1, kLobbyPages);
    UserSettings::shared().setIntegerForKey(key::kLobbyPage, lobbyPage_);
}

} // namespace slots
