// The windows that tell the player why something cannot be done.
#include "cabinet/KorobkaLoad.h"
#include "foundation/HelloWorld.h"
#include "foundation/NativeCallListener.h"
#include "foundation/UserSettings.h"
#include "lobby/OknoManager.h"
#include "lobby/WebAddresses.h"

#include <cctype>

namespace slots {
namespace {

constexpr Color kWarningRed{222, 0, 2};
constexpr Color kAdviceCream{255, 219, 167};
// The time for one frame of the spinning coins, which makes 40 frames a second.
constexpr float kCoinSecondsPerFrame = 0.025f;
/// The share of the frame's width that a text may fill.
constexpr float kTextWidth = 0.86f;

// Puts a large centred text at the height `up`, a share of the frame's height, and shrinks it if
// it is wider than the frame allows. `addAdvice` does the same in smaller, cream letters.
void addHeadline(Node& window, const Rect& frame, float up, const std::string& text) {
    window
        .add<Label>({.at = frame.at(0.5f, up), .scale = 1.2f * uiScale(), .z = window_z::kContent}, text, font::kText,
                    Align::Centre)
        .shrinkToFit(kTextWidth * frame.width);
}

void addAdvice(Node& window, const Rect& frame, float up, const std::string& text) {
    window
        .add<Label>(
            {.at = frame.at(0.5f, up), .scale = 0.65f * uiScale(), .z = window_z::kContent, .color = kAdviceCream},
            text, font::kText, Align::Centre)
        .shrinkToFit(kTextWidth * frame.width);
}

/// A cause as the log gives it, begun as a sentence of its own.
std::string asSentence(std::string cause) {
    // An empty cause has no front to change. The cast to unsigned char is needed because `toupper`
    // is undefined for negative values, which a plain char can hold for letters outside ASCII.
    if (!cause.empty())
        cause.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(cause.front())));
    return cause + ".";
}

/// What the player is told of a file that does not keep the game, why, and what comes of it.
std::pair<std::string, std::string> notKeptWords(const UserSettings::NotKept& notKept) {
    using Reason = UserSettings::NotKept::Reason;
    // The cause gets a line of its own above the explanation: "disk full" becomes "Disk full." and
    // a line break.
    const std::string cause = asSentence(notKept.cause) + "\n";
    constexpr const char* kLostRun = "The coins of this game will not be kept, and the shop is closed.\n"
                                     "Close the game and start it again to read your saved game anew.";
    // The first two reasons mean that this run's coins are lost, so they share one ending. A
    // failed save can still be made good by a later one, and leaves the switch for the milder
    // words at the end.
    switch (notKept.reason) {
    case Reason::Unreadable:
        return {"Your saved game cannot\nbe read now.", cause + kLostRun};
    case Reason::Damaged:
        return {"Your saved game is damaged,\nand cannot be moved aside.", cause + kLostRun};
    case Reason::SaveFailed:
        break;
    }
    return {"Your game cannot\nbe saved now.",
            cause + "Your coins are kept once a save succeeds again,\nand the shop is closed until then."};
}

} // namespace

void OknoManager::createNoConnect() {
    createWarning(&OknoManager::closeOkno, "No internet connection.",
                  "Check the connection on your device or try again later.");
}

bool OknoManager::refusedWhileNotKept() {
    const auto& notKept = UserSettings::shared().notKept();
    // The window is built before the answer is given, so a caller need only give up its action
    // when this returns true.
    if (notKept)
        create().createNotKept(*notKept);
    return notKept.has_value();
}

void OknoManager::createNotKept(const UserSettings::NotKept& notKept) {
    // A prize that the wheel shows next waits behind it, rather than closing it unread.
    mustStay_ = true;
    const auto [headline, advice] = notKeptWords(notKept);
    createWarning(&OknoManager::closeOkno, headline, advice);
}

void OknoManager::createDangerVersion(const std::string& /*text*/) {
    // The close button here runs `closeDangerVersion`, which opens the store page and does not
    // call `closeOkno`, so the prompt stays up behind it. The text passed in is not shown.
    mustStay_ = true;
    createWarning(&OknoManager::closeDangerVersion, "You are using an old version\nof to the game.",
                  "Install the latest update and launch the game.");
}

void OknoManager::closeDangerVersion() {
    // The prompt can be up before there is an account manager to relay this.
    NativeCallListener::getListener().openURL(web_address::kStorePage);
}

void OknoManager::createWarning(CloseAction closeAction, const std::string& headline, const std::string& advice) {
    // The message level also makes `createOkno` set the message touch priorities, which an
    // ordinary window does not get.
    const Rect frame = createOkno(root_z::kMessage, closeAction, FrameType::Message);
    // The plate's position is reused for the word "Warning", so the two share one centre on the
    // frame's top edge.
    const Vec2 top = addHeader(frame, 1.1f).position();
    add<Label>({.at = top, .scale = uiScale(), .z = window_z::kContent, .color = kWarningRed}, "Warning",
               font::kWarning);
    addHeadline(*this, frame, 0.55f, headline);
    addAdvice(*this, frame, 0.28f, advice);
}

void OknoManager::createNeedGold() {
    const Rect frame = createOkno(root_z::kWindow, &OknoManager::closeOkno, FrameType::Message);
    auto* cabinet = SM::returnKorobka();
    // With true the call serves as a question: can play go on with a smaller bet?
    // `closeNeedGoldPlay` calls it again with false and ignores the answer. Outside a cabinet
    // there is no bet to lower, so only coins are offered.
    if (cabinet && cabinet->isLastShans(true))
        offerSmallerBet(frame);
    else
        offerCoinsOnly(frame);
}

void OknoManager::offerSmallerBet(const Rect& frame) {
    addHeadline(*this, frame, 0.75f, "You don't have enough credits\nfor this bet!");
    addAdvice(*this, frame, 0.44f, "Buy more creadits or select play to automatically\nchange the bet.");

    // Both buttons hang on this one point. The anchors 1.1 and -0.1 leave a tenth of each button's
    // own width between it and the point, so the pair stands apart whatever the sizes of the
    // images.
    const Vec2 buttons = frame.at(0.5f, 0.18f);
    addModalButton(*this, {.at = buttons, .anchor = {1.1f, 0.5f}, .scale = uiScale(), .z = window_z::kContent},
                   {.normal = "PlayBtn_normal.png", .pressed = "PlayBtn_active.png"}, [this] { closeNeedGoldPlay(); });
    addBuyCoinsButton(buttons, {-0.1f, 0.5f});
}

void OknoManager::offerCoinsOnly(const Rect& frame) {
    add<Label>({.at = frame.at(0.5f, 0.52f), .scale = uiScale() / 1.5f, .z = window_z::kContent},
               "Buy coins now or come back \n if four hours to collect your bonus. \n"
               " Se when the bonus is expected \n in the lobby.",
               font::kPanel, Align::Centre);
    addBuyCoinsButton(frame.at(0.5f, 0.15f), {0.5f, 0.5f});
    // One spinning coin on each side of the button, at equal distances from the middle.
    for (const float across : {0.2f, 0.8f}) {
        add<Sprite>({.at = frame.at(across, 0.15f), .scale = uiScale(), .z = window_z::kContent}, "1_coin_1.png")
            .run(forever(animate("anim_effect_coin_1", kCoinSecondsPerFrame)));
    }
}

// Both forms of the window use this button; the anchor lets it stand beside the play button or
// alone in the middle.
void OknoManager::addBuyCoinsButton(Vec2 at, Vec2 anchor) {
    addModalButton(*this, {.at = at, .anchor = anchor, .scale = uiScale(), .z = window_z::kContent},
                   {.normal = "BuyCoinsBtn_normal.png", .pressed = "BuyCoinsBtn_active.png"},
                   [this] { closeNeedGold(); });
}

void OknoManager::closeNeedGoldPlay() {
    closeOkno();
    // The cabinet is fetched again rather than remembered from the time the window was built, and
    // may be null by now.
    if (auto* cabinet = SM::returnKorobka())
        cabinet->isLastShans(false);
}

void OknoManager::closeNeedGold() {
    // The window closes first, so that the input it gives back to the game is given back before
    // the shop opens, not after.
    closeOkno();
    SM::returnHello()->openMagazin();
}

} // namespace slots
