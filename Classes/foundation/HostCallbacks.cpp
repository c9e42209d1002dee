#include "foundation/HostCallbacks.h"

#include "core/Utf8.h"
#include "foundation/HeldCallbacks.h"
#include "foundation/Loader.h"
#include "foundation/Machines.h"
#include "foundation/NativeCallListener.h"
#include "foundation/ParseManagerPlus.h"
#include "foundation/UserSettings.h"
#include "lobby/MainMenuLayer.h"
#include "lobby/MenuMoveAndBtnManager.h"
#include "lobby/OknoManager.h"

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

/// Whether a key is refused, which keeps the settings file readable to every reader of property lists.
bool refusedKey(const std::string& key, const char* callback) {
    if (engine::isPlainText(key))
        return false;
    logLine("%s: a key with a control character or malformed UTF-8 is refused", callback);
    return true;
}

void oncePlayerLoaded(Callback credit) {
    HeldCallbacks::shared().playerLoaded.pass(std::move(credit));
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
    oncePlayerLoaded([result] {
        if (result == kFailedPurchase)
            SM::returnPrPlus()->inAppfailedTransaction();
        else
            SM::returnPrPlus()->inAppcompleteTransaction(result);
    });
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
    oncePlayerLoaded([coins] { SM::returnPrPlus()->completeOfferWall(coins); });
}

void autorizeVKcomplete() {
    oncePlayerLoaded([] { SM::returnParse()->loginFacebook_request(); });
}

void autorizeVKerror() {
    if (needed(SM::returnParse(), __func__))
        logLine("The social log-in failed");
}

} // namespace slots::callbacks
