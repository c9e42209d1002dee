#include "foundation/HostCallbacks.h"

#include "cabinet/GoldManager.h"
#include "core/Base64.h"
#include "core/Utf8.h"
#include "foundation/HeldCallbacks.h"
#include "foundation/Loader.h"
#include "foundation/Machines.h"
#include "foundation/NativeCallListener.h"
#include "foundation/ParseManager.h"
#include "foundation/ParseManagerPlus.h"
#include "foundation/TextTools.h"
#include "foundation/UserSettings.h"
#include "lobby/MainMenuLayer.h"
#include "lobby/MenuMoveAndBtnManager.h"
#include "lobby/OknoManager.h"

#include <algorithm>

namespace slots::callbacks {
namespace {

constexpr std::string_view kFailedPurchase = "ERROR";
constexpr int kBillingReady = 1;

/// Passes on a manager that a callback needs, and logs the callback's exported name if it does not exist.
template <typename Manager>
Manager* needed(Manager* manager, const char* callback) {
    if (!manager)
        logLine("LOLOLOLOL Java_quillfen_slots_dorvantis_Slots_%s", callback);
    return manager;
}

/// Before log-in, any position that a lobby can have is believed.
int positionCount() {
    const ParseManagerPlus* configuration = SM::returnPrPlus();
    if (!configuration || configuration->tables().places.empty())
        return kMostPlaces;
    return static_cast<int>(configuration->tables().places.size());
}

/// Whether a key is refused, which keeps the settings file readable to every reader of property lists, and keeps the
/// game's own lists of waiting credits whole.
bool refusedKey(const std::string& name, const char* callback) {
    if (name == key::kHeldCredits || name == key::kHeldCreditsUnread) {
        logLine("%s: the key %s is the game's own and is refused", callback, name.c_str());
        return true;
    }
    if (engine::isPlainText(name))
        return false;
    logLine("%s: a key with a control character or malformed UTF-8 is refused", callback);
    return true;
}

/// A credit as it waits in the settings file: a line of its kind and its argument, which is written in Base64 so
/// that no text of the host's can break the line.
enum class Credit : char { Purchase = 'p', OfferWall = 'w', SocialLogIn = 's' };

/// What a credit is, for the log.
std::string creditName(Credit credit, const std::string& argument) {
    switch (credit) {
    case Credit::Purchase:
        return "The purchase of " + productForLog(argument);
    case Credit::OfferWall:
        return "The offer wall";
    case Credit::SocialLogIn:
        break;
    }
    return "The social log-in";
}

/// A credit that the file does not keep is paid all the same, for as long as the run lasts, and the log says what it
/// was worth.
void logNotKept(const std::string& name, Coins coins, const UserSettings::NotKept& notKept) {
    if (notKept.wholeRun())
        logLine("%s pays %s coins in this run only: the settings file does not keep this run (%s)", name.c_str(),
                coins.text().c_str(), notKept.cause.c_str());
    else
        logLine(
            "%s pays %s coins that the settings file does not hold yet: the next save that succeeds keeps them (%s)",
            name.c_str(), coins.text().c_str(), notKept.cause.c_str());
}

/// The coins that it paid.
Coins pay(Credit credit, const std::string& argument) {
    const GoldManager& gold = *SM::returnGoldM();
    const Coins before = gold.get_gold();
    switch (credit) {
    case Credit::Purchase:
        if (argument == kFailedPurchase)
            SM::returnPrPlus()->inAppfailedTransaction();
        else
            SM::returnPrPlus()->inAppcompleteTransaction(argument);
        break;
    case Credit::OfferWall:
        SM::returnPrPlus()->completeOfferWall(toInt(argument));
        break;
    case Credit::SocialLogIn:
        SM::returnParse()->loginFacebook_request();
        break;
    }
    return gold.get_gold() - before;
}

/// A credit that was paid, as the log names it.
struct Paid {
    std::string name;
    Coins coins;
};

/// Applies a credit of the list, which is not empty, unless it is not one that the game writes.
std::optional<Paid> applyLine(std::string_view line) {
    const auto credit = static_cast<Credit>(line.front());
    const bool known = credit == Credit::Purchase || credit == Credit::OfferWall || credit == Credit::SocialLogIn;
    if (!known || !engine::isBase64(line.substr(1)))
        return std::nullopt;
    const std::string argument = engine::decodeBase64(line.substr(1));
    const Coins coins = pay(credit, argument);
    return Paid{creditName(credit, argument), coins};
}

/// The text without the blanks around it, which another writer of the file, or a hand, may have left: the `\r` of a
/// line that ended in CRLF among them.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

/// Adds whole lines to a list of lines, a line of which may have come from elsewhere without its break.
void appendLines(std::string& list, std::string_view lines) {
    if (!list.empty() && !list.ends_with('\n'))
        list += '\n';
    list += lines;
}

void credit(Credit credit, const std::string& argument) {
    HeldCallbacks& held = HeldCallbacks::shared();
    UserSettings& settings = UserSettings::shared();
    if (held.playerLoaded && !held.applyingCredits) {
        const Coins coins = pay(credit, argument);
        if (const auto& notKept = settings.notKept(); notKept && coins != 0)
            logNotKept(creditName(credit, argument), coins, *notKept);
        return;
    }
    std::string waiting = settings.getStringForKey(key::kHeldCredits);
    // The game writes whole lines, but a line that came from elsewhere must not swallow this one.
    appendLines(waiting, static_cast<char>(credit) + engine::encodeBase64(argument) + '\n');
    settings.setStringForKey(key::kHeldCredits, std::move(waiting));
    // A host reports a purchase once, so it must survive a kill before the log-in. Any save that succeeds writes the
    // whole list.
    if (!held.playerLoaded)
        held.waitingSaved = settings.flush();
}

} // namespace

void startTimer(Host& host) {
    NativeCallListener::getListener().createNative(host);
}

void setParseUserId(const std::string& id) {
    UserSettings::shared().setStringForKey(key::kUserId, id);
    UserSettings::shared().flush();
}

void setUserSettingString(const std::string& key, const std::string& value) {
    if (!refusedKey(key, __func__))
        UserSettings::shared().setStringForKey(key, value);
}

void setUserSettingInteger(const std::string& key, int value) {
    if (!refusedKey(key, __func__))
        UserSettings::shared().setIntegerForKey(key, value);
}

void openGameParseId() {
    if (auto* account = needed(SM::returnParse(), __func__))
        account->openGame();
}

void otvetBonusTimeId(std::int64_t lastCollection, std::int64_t now) {
    if (auto* configuration = needed(SM::returnPrPlus(), __func__))
        configuration->otvetBonusTime(static_cast<double>(lastCollection), static_cast<double>(now));
}

void collectBonusEndRequest(bool granted) {
    OknoManager::collectBonusEndRequest(granted);
}

void downloadAtlasEnded(int machine, int position) {
    Loader* loader = needed(SM::returnLoader(), __func__);
    if (!isMachine(machine) || position < 0 || position >= positionCount()) {
        logLine("Ignoring the download of machine %d for position %d: out of range", machine, position);
        return;
    }

    UserSettings::shared().setBoolForKey(atlasNameForBox(machine), true);
    UserSettings::shared().flush();
    if (loader)
        loader->setLoadAtlas(position);
    const MainMenuLayer* lobby = SM::returnMenu();
    if (auto* carousel = needed(lobby ? lobby->carousel() : nullptr, __func__))
        carousel->setLabelBox();
    if (loader)
        loader->downloadAtlas();
}

void downloadAtlasError() {
    if (auto* account = needed(SM::returnParse(), __func__))
        account->downloadError();
}

std::string numberToName(int machine) {
    return atlasNameForBox(machine);
}

void openUpdateWindow(const std::string& address) {
    HeldCallbacks::shared().interfaceLoaded.pass([address] { OknoManager::create().createDangerVersion(address); });
}

void completeBuyInApp(const std::string& result) {
    credit(Credit::Purchase, result);
}

void completeLoadInApp(int state) {
    if (auto* configuration = needed(SM::returnPrPlus(), __func__))
        configuration->setLoadInApp(state == kBillingReady);
}

void iSopenBanner(bool allowed, bool wanted, bool wantedForNonBuyers, int minimumStarts) {
    const auto openBanner = [] {
        if (auto* account = needed(SM::returnParse(), "iSopenBanner"))
            account->openBanner();
    };
    if (allowed && wanted)
        openBanner();
    const UserSettings& settings = UserSettings::shared();
    if (wantedForNonBuyers && !settings.getBoolForKey(key::kHasBought) &&
        settings.getIntegerForKey(key::kStartCount) >= minimumStarts)
        openBanner();
}

void completeOfferWall(int coins) {
    credit(Credit::OfferWall, std::to_string(coins));
}

void autorizeVKcomplete() {
    credit(Credit::SocialLogIn, "");
}

void autorizeVKerror() {
    if (needed(SM::returnParse(), __func__))
        logLine("The social log-in failed");
}

void applyHeldCredits() {
    HeldCallbacks& held = HeldCallbacks::shared();
    held.playerLoaded = true;
    UserSettings& settings = UserSettings::shared();
    if (held.applyingCredits || settings.getStringForKey(key::kHeldCredits).empty())
        return;
    held.applyingCredits = true;
    // Their coins, the buyer's flag, the emptied list and the lines that could not be read reach the file in one
    // flush, so that every file holds each credit once: still waiting, or paid, or kept unread.
    UserSettings::OneFlush together(settings);
    std::vector<Paid> paid;
    std::size_t keptUnread = 0;
    std::string unread;
    for (std::string waiting; !(waiting = settings.getStringForKey(key::kHeldCredits)).empty();) {
        settings.setStringForKey(key::kHeldCredits, "");
        std::vector<std::string> lines = splitString(waiting, "\n");
        std::erase_if(lines, [](const std::string& line) { return trimmed(line).empty(); });
        logLine("Paying %zu credits that waited for the log-in", lines.size());
        for (const std::string& line : lines) {
            if (auto credit = applyLine(trimmed(line))) {
                paid.push_back(std::move(*credit));
                continue;
            }
            // Kept as it was, for a hand to mend: no later start could read it either.
            logLine("Keeping a waiting credit that cannot be read under %s: a line of %zu bytes",
                    key::kHeldCreditsUnread, line.size());
            unread += line + '\n';
            ++keptUnread;
        }
    }
    if (!unread.empty()) {
        std::string kept = settings.getStringForKey(key::kHeldCreditsUnread);
        appendLines(kept, unread);
        settings.setStringForKey(key::kHeldCreditsUnread, std::move(kept));
    }
    // For credits that save nothing, such as a failed purchase or a second social log-in.
    settings.flush();
    const bool saved = together.end();
    held.applyingCredits = false;
    if (saved) {
        logLine("The credits that waited for the log-in are paid: %zu paid, %zu kept unread", paid.size(), keptUnread);
        return;
    }
    const auto& notKept = settings.notKept();
    if (!notKept || (held.waitingSaved && !notKept->wholeRun())) {
        logLine("The credits that waited for the log-in are paid in this run only: the file holds them as waiting "
                "until a later save succeeds, or a later start pays them");
        return;
    }
    for (const Paid& credit : paid) {
        if (credit.coins != 0)
            logNotKept(credit.name, credit.coins, *notKept);
    }
    logLine("The credits that waited for the log-in are paid in this run only, and the file does not hold them (%s)",
            notKept->cause.c_str());
}

} // namespace slots::callbacks
