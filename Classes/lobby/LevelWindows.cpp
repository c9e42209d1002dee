// The level-up window and the new-machine window that may follow it. The cabinet's after-spin sequence waits for them,
// so every way out either resumes it or leaves the cabinet.
#include "cabinet/GoldManager.h"
#include "cabinet/KorobkaLoad.h"
#include "cabinet/LevelManager.h"
#include "foundation/Loader.h"
#include "foundation/NativeCallListener.h"
#include "foundation/ParseManagerPlus.h"
#include "lobby/OknoManager.h"
#include "lobby/SymbolBox.h"

#include <algorithm>

namespace slots {
namespace {

// The glow behind the icon lies at `kContent`, so the icon must be one step above it, and the name
// one above the icon.
constexpr int kIconZ = window_z::kContent + 1;
constexpr int kNameZ = window_z::kContent + 2;
constexpr float kGlowSecondsPerTurn = 7;

/// A caption, an amount and a coin in a row; `captionAnchor` is the part of the caption left of the point.
void addAmountLine(Node& window, Vec2 at, float captionAnchor, const std::string& caption, Coins amount) {
    const float s = uiScale();
    const int z = window_z::kContent;
    const auto& label = window.add<Label>({.at = at, .anchor = {captionAnchor, 0.5f}, .scale = s / 1.4f, .z = z},
                                          caption, font::kPanel);
    // Starts where the caption's box ends, so the row stays together whatever the length of the
    // caption. The coin follows the number in the same way, and its slightly negative anchor
    // leaves a gap of a twentieth of its width.
    const auto& number =
        window.add<Label>({.at = {label.box().right(), at.y}, .anchor = {0, 0.5f}, .scale = 0.3f * s, .z = z},
                          amount.text(), font::kDigits);
    window.add<Sprite>({.at = {number.box().right(), at.y}, .anchor = {-0.05f, 0.5f}, .scale = 0.2f * s, .z = z},
                       "interface_coin.png");
}

// Does nothing when there is no cabinet to resume.
void resumeCabinet() {
    if (auto* cabinet = SM::returnKorobka())
        cabinet->closeOknoLevelUp();
}

} // namespace

// Builds what both windows share, the frame and its heading, and returns the frame so that the
// caller can place the rest in fractions of it.
Rect OknoManager::createAnnouncement(CloseAction closeAction, const std::string& heading, float headingScale) {
    mustStay_ = true;
    const Rect frame = createOkno(root_z::kWindow, closeAction, FrameType::Announcement);
    const Vec2 top = addHeader(frame, 1).position();
    add<Label>({.at = top, .scale = headingScale * uiScale(), .z = window_z::kContent}, heading, font::kPanel);
    return frame;
}

void OknoManager::createLevelUp(int level) {
    playSound("okno_level_complited.wav");
    const Rect frame = createAnnouncement(&OknoManager::closeOknoLevelUp, "LEVEL UP", 1);
    const float s = uiScale();
    const int z = window_z::kContent;

    const Vec2 badge = frame.at(0.5f, 0.6f);
    add<Sprite>({.at = badge, .scale = s, .z = z}, "LU_Circle_1.png").run(forever(animate("anim_level_up_fishka")));
    add<Label>({.at = badge, .anchor = {0.5f, 0.55f}, .scale = 1.1f * s, .z = z}, std::to_string(level), font::kPanel);

    // A next bet of 0 leaves the line out; the reward line below keeps its place either way.
    if (const Coins bet = SM::returnGoldM()->getNextStavkaLevelUp(); bet != 0)
        addAmountLine(*this, frame.at(0.5f, 0.36f), 0.8f, "New max bet: ", bet);
    addAmountLine(*this, frame.at(0.5f, 0.29f), 0.75f, "Level up reward: ", SM::returnLevelM()->getBonusLevelMoney());

    addModalButton(*this, {.at = frame.at(0.5f, 0.13f), .anchor = {0.5f, 0.5f}, .scale = s, .z = z},
                   {.normal = "Share_btn_normal.png", .pressed = "Share_btn_active.png"},
                   [this] { closeOknoLevelUpShare(); });
}

// Either resumes the cabinet or hands that duty to the new-machine window, whose own ways out then
// take care of it. After `closeOkno` the code uses only the shared managers and the static
// `create`, none of this window's fields.
void OknoManager::closeOknoLevelUp() {
    closeOkno();
    SM::returnGoldM()->Gold_plus_label();

    const auto& places = SM::returnPrPlus()->tables().places;
    // Only an exact match counts: a place with unlock level 5 is announced at level 5 and not at
    // 6. Of several places with the same level, the first is announced.
    const auto unlocked = std::ranges::find(places, SM::returnLevelM()->getLevel(), &LobbyPlace::unlockLevel);
    if (unlocked == places.end())
        resumeCabinet();
    else
        create().createLevelOpenKorobka(static_cast<int>(unlocked - places.begin()));
}

// The social log-in and the post are the host's own business: all that the game does is get out of the way.
void OknoManager::closeOknoLevelUpShare() {
    // A refusal leaves the level-up window open, and the cabinet goes on waiting for it.
    if (refusedWhileNotKept())
        return;
    // Only a finished log-in closes the window, by the same path as the close action, so a new
    // machine is still announced. With no connection the notice opens while this window stays, and
    // the player can try again or close it.
    if (!NativeCallListener::getListener().getConnectNetwork())
        create().createNoConnect();
    else if (SM::returnParse()->socialLoginDone())
        closeOknoLevelUp();
}

// `slot` is a position in `places`, not a machine number; the machine found there chooses the icon
// and the name.
void OknoManager::createLevelOpenKorobka(int slot) {
    const int machine = SM::returnPrPlus()->tables().places.at(static_cast<std::size_t>(slot)).machine;
    const Rect frame = createAnnouncement(&OknoManager::closeLevelOpenKorobka2, "UNLOCK NEW GAME", 0.7f);
    const float s = uiScale();

    auto& icon = SymbolBox::createSymbolMenu(*this, kIconZ, machine);
    icon.setAnchor({0.5f, 0.5f});
    icon.setPosition(frame.at(0.5f, 0.53f));
    icon.setScale(0.7f * s);
    add<Sprite>({.at = icon.position(), .scale = s, .z = window_z::kContent}, "mega_win_light.png")
        .run(forever(rotateBy(kGlowSecondsPerTurn, 360)));
    add<Label>({.at = frame.at(0.5f, 0.25f), .scale = s, .z = kNameZ},
               SM::returnLoader()->machineDictionary(machine).text("name_slots"), font::kPanel);

    Button& goToGame = addModalButton(
        *this, {.at = frame.at(0.5f, 0.13f), .anchor = {0.5f, 0.5f}, .scale = s, .z = window_z::kContent},
        {.normal = "go_to_the_game_btn_normal.png", .pressed = "go_to_the_game_btn_active.png"},
        [this] { closeLevelOpenKorobka1(); });
    // Decided once, as the window is built: while the cabinet owes games, the way to the new
    // machine is greyed and disabled. The close action remains, and it resumes the cabinet.
    if (const auto* cabinet = SM::returnKorobka(); cabinet && cabinet->owesGames()) {
        goToGame.face(Button::State::Normal)->setColor(color::kGreyedOut);
        goToGame.setEnabled(false);
    }
}

// The way out that leaves the cabinet, so there is no call to resume it here.
void OknoManager::closeLevelOpenKorobka1() {
    if (auto* cabinet = SM::returnKorobka())
        cabinet->ExitNewBoxOpen();
    closeOkno();
}

// No further window follows this one, so the cabinet is resumed at once.
void OknoManager::closeLevelOpenKorobka2() {
    resumeCabinet();
    closeOkno();
}

} // namespace slots
