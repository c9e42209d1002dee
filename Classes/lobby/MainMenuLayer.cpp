/*
 * Builds the lobby, opens it and clears it away when a machine is chosen. `initElementsMenu` must
 * come first, as it makes the panel and buttons that the other methods use; `OpenMenu` then adds
 * the carousel and fills in the player's figures. `initPosleParsa` and `ExitLobbyMenu` both
 * uncover the lobby and start its updates, the second with adverts and perhaps a banner. Adverts
 * are only queued by a trigger; `update` brings them out.
 */
#include "lobby/MainMenuLayer.h"

#include "cabinet/GoldManager.h"
#include "cabinet/LevelManager.h"
#include "foundation/AudioManager.h"
#include "foundation/HelloWorld.h"
#include "foundation/Loader.h"
#include "foundation/LoaderLayer.h"
#include "foundation/NativeCallListener.h"
#include "foundation/ParseManager.h"
#include "foundation/UserSettings.h"
#include "lobby/BonusTimeManager.h"
#include "lobby/Jackpot.h"
#include "lobby/MenuMoveAndBtnManager.h"
#include "lobby/OknoManager.h"
#include "lobby/OknoManager2.h"
#include "lobby/ReklamaManager.h"
#include "lobby/TopPanel.h"

namespace slots {
namespace {

enum LobbyZ { kCarouselZ = 1, kBarZ = 4, kButtonZ = 6, kSignZ = 10 };

/// The trigger type of the adverts that follow a cabinet.
constexpr int kAfterCabinet = 2;

void openShop() {
    SM::returnHello()->openMagazin();
}

// All the conditions must hold. Missing keys read as false or 0, so without the permission key
// there is no banner. The minimum itself is enough: with a minimum of 3, the third start
// qualifies.
bool bannerIsDue() {
    const UserSettings& settings = UserSettings::shared();
    return settings.getBoolForKey(key::kBannerAllowed) && !settings.getBoolForKey(key::kHasBought) &&
           NativeCallListener::getListener().getConnectNetwork() &&
           settings.getIntegerForKey(key::kStartCount) >= settings.getIntegerForKey(key::kBannerMinimumStarts);
}

// On a first run the stored figure reads as 0, which `resumedValue` refuses, so a fresh one is
// drawn.
std::int64_t startingJackpot() {
    const UserSettings& settings = UserSettings::shared();
    const jackpot::Moment previous{.day = settings.getIntegerForKey(key::kPreviousDays),
                                   .hour = settings.getIntegerForKey(key::kPreviousHours),
                                   .minute = settings.getIntegerForKey(key::kPreviousMinutes)};
    const std::int64_t growth = jackpot::offlineGrowth(previous, jackpot::momentOf(wallClock().now()));
    const auto resumed = jackpot::resumedValue(settings.getIntegerForKey(key::kJackpot), growth);
    return resumed ? *resumed : jackpot::freshValue(rng().arc4random());
}

} // namespace

void MainMenuLayer::initElementsMenu() {
    topPanel_ = add<TopPanel>({.z = kBarZ}, TopPanel::Form::Lobby, openShop);
    topPanel_->addSettingsButton(openSettings);
    createBottomBar();
    SM::returnAudio()->playMusic("Lobby_melody.mp3");
}

void MainMenuLayer::createBottomBar() {
    const float s = uiScale();
    // Made first, because its box gives the height of the whole bar and the places of the pieces
    // beside it.
    storeButton_ =
        addButton(*this, {.at = onScreen(0.5f, 0.1f), .scale = s, .z = kButtonZ},
                  {.normal = "Store_norm.png", .pressed = "Store_act.png"}, openShop, touch_priority::kStoreButton);
    const Rect store = storeButton_->box();
    const float y = store.centre().y;

    const auto addPiece = [&](float x, float anchorAcross, const char* frame) -> Sprite& {
        return add<Sprite>({.at = {x, y}, .anchor = {anchorAcross, 0.5f}, .scale = s, .z = kBarZ}, frame);
    };
    // Each piece starts 5% inside the button's box and lies below it in z, so the button covers
    // the joint.
    const Rect left = addPiece(store.at(0.05f, 0).x, 1, "Panel_Down_menu_Left.png").box();
    const Rect right = addPiece(store.at(0.95f, 0).x, 0, "Panel_Down_menu_Right.png").box();
    // Each filler overlaps its piece by a pixel, so that no seam shows.
    addPiece(0, 0, "Panel_Down_menu_1px.png").setScaleX(left.left() + 1);
    // The frame is one pixel wide, so the scale is the width to fill. Here it is negative and the
    // filler grows leftwards from the screen's edge: on a screen of 1000, with a piece ending at
    // 900, it is -101 and reaches 899.
    addPiece(winWidth(), 0, "Panel_Down_menu_1px.png").setScaleX(right.right() - 1 - winWidth());

    createJacpot(store);

    const float rightPart = right.at(0.05f, 0).x;
    vipButton_ = addButton(*this, {.at = {rightPart + 0.75f * (winWidth() - rightPart), y}, .scale = s, .z = kSignZ},
                           {.normal = "BTN_menu_VIP.png", .pressedScale = 0.95f}, openSatus);

    // The manager outlives this lobby and keeps handles to the button, so `btnOpenSlot` must call
    // `removeBTN` before the lobby goes.
    adopt(SM::returnTimeBonus()->createBTN(), {.at = fromMiddle(0.41f, 0.13f), .scale = 0.9f * s, .z = kButtonZ});
}

void MainMenuLayer::createJacpot(const Rect& store) {
    // The button is centred, so the gap on its right equals the one on its left, and the sign
    // lands near the middle of the left gap. With a button from 400 to 600 on a screen of 1000, x
    // is 400 - 0.49 * 400 = 204.
    const Vec2 at{store.left() - 0.49f * (winWidth() - store.right()), store.centre().y};
    auto& sign = add<Sprite>({.at = at, .scale = uiScale(), .z = kSignZ}, "Jackpot.png");
    jackpot_ = startingJackpot();
    jackpotLabel_ = sign.add<Label>({.at = sign.pointAt(0.5f, 0.15f), .z = 1, .color = color::kYellow},
                                    jackpot::groupedText(jackpot_), font::kScore);
    run(forever(after(1, [this] { updateJackpotCounter(); })));
}

void MainMenuLayer::updateJackpotCounter() {
    jackpot_ += jackpot::step(rng().arc4random());
    jackpotLabel_->setText(jackpot::groupedText(jackpot_));
    // Only the low 32 bits are kept: a figure that has outgrown them is drawn afresh by the next lobby.
    UserSettings::shared().setIntegerForKey(key::kJackpot, static_cast<int>(jackpot_));
}

// Unlike `ExitLobbyMenu`, this triggers no adverts and no banner.
void MainMenuLayer::initPosleParsa() {
    uncover();
}

void MainMenuLayer::OpenMenu() {
    carousel_ = add<MenuMoveAndBtnManager>({.z = kCarouselZ}, *this);

    const LevelManager& level = *SM::returnLevelM();
    topPanel_->showBalance(SM::returnGoldM()->get_gold());
    topPanel_->showLevel(level.getLevel());
    topPanel_->showExperience(level.getLevelExp(), level.getExpNextLevel());
    topPanel_->fillBar(level.getLevelExp(), level.getExpNextLevel());

    carousel_->OpenMenu();
    SM::returnParse()->zaprosBonusTime(true);
}

// The trigger only fills the queue; the advert appears with a later `update`, which `uncover` has
// just switched on.
void MainMenuLayer::ExitLobbyMenu() {
    uncover();
    openTypeReklama(kAfterCabinet);
    if (bannerIsDue())
        SM::returnParse()->openBanner();
}

void MainMenuLayer::uncover() {
    assets().removeUnusedTextures();
    if (LoaderLayer* overlay = SM::returnLoadLayer())
        overlay->closeLoadLayer();
    // Updates start only now, so an advert armed earlier waits until the loading overlay has been
    // told to close.
    setUpdating(true);
}

void MainMenuLayer::btnOpenSlot(int machine) {
    // From here the countdown goes on without a button to paint.
    SM::returnTimeBonus()->removeBTN();
    SM::returnAudio()->stopMusic();
    SM::Open_game();
    LoaderLayer::createK(machine);
    SM::shared().machineBeingOpened = machine;
    remove();
    // Run on the root layer, because `remove` has taken this lobby away and its own actions would
    // go with it. The delays add up: the menu's atlas is let go after 0.3 seconds and the cabinet
    // opens after 0.8.
    SM::returnHello()->run(sequence(after(0.3f, [] { SM::returnLoader()->offAtlasMenu(); }),
                                    after(0.5f, [] { SM::returnHello()->openKorobka(); })));
}

void MainMenuLayer::setInputEnabled(bool enabled) {
    // There is no carousel before `OpenMenu`; the other parts exist since `initElementsMenu`.
    if (carousel_)
        carousel_->setEnabled(enabled);
    topPanel_->setEnabled(enabled);
    storeButton_->setEnabled(enabled);
    vipButton_->setEnabled(enabled);
}

void MainMenuLayer::settings_reklama(const std::vector<Advert>& schedule) {
    adverts_.setSchedule(schedule);
}

void MainMenuLayer::openTypeReklama(int type) {
    adverts_.trigger(type);
}

void MainMenuLayer::update() {
    // At most one advert comes out per arming: if a trigger finds three, the first is shown and
    // the other two wait for the queue to be armed again.
    if (const auto id = adverts_.takeNext())
        SM::returnHello()->add<ReklamaManager>({.z = root_z::kPromo}).open_reklama(*id);
}

void MainMenuLayer::openSettings() {
    OknoManager::create().createSettings();
}

void MainMenuLayer::openSatus() {
    playSound(kClickSound);
    OknoManager2::create().createStatus();
}

} // namespace slots
