/*
 * Runs the log-in, the saving of progress and the opening of machines. With a network connection,
 * log-in asks the host for the configuration and goes on only when openGame is called; without one
 * it loads the game at once. Saving goes through setDataParse, which collects the current values
 * from the managers, writes them, and then hands control back to the part of the game named by the
 * save type. Failed atlas downloads are retried on a timer.
 */
#include "foundation/ParseManager.h"

#include "cabinet/BoostCharms.h"
#include "cabinet/DoubleManager.h"
#include "cabinet/GoldManager.h"
#include "cabinet/KorobkaLoad.h"
#include "cabinet/LevelManager.h"
#include "cabinet/SlotsGame.h"
#include "foundation/HelloWorld.h"
#include "foundation/HostCallbacks.h"
#include "foundation/Loader.h"
#include "foundation/NativeCallListener.h"
#include "foundation/ParseManagerPlus.h"
#include "foundation/UserData.h"
#include "foundation/UserSettings.h"
#include "lobby/StatusManager.h"

namespace slots {
namespace {

constexpr Coins kSocialRewardCoins = 500;
constexpr int kSocialRewardPoints = 300;

constexpr float kDownloadRetrySeconds = 30;
// Names the waiting retry, so that it can be stopped or replaced.
constexpr int kDownloadRetryTag = 1;

} // namespace

void ParseManager::initParseTestManager() {
    logLine("START");
    loginUser();
}

void ParseManager::loginUser() {
    logLine("Login User");
    socialLoginDone_ = false;
    if (NativeCallListener::getListener().getConnectNetwork())
        isSettingAll();
    else
        loadGame();
}

void ParseManager::isSettingAll() {
    // Set before the request because the host may answer from inside it; openGame would otherwise
    // ignore that answer.
    awaitingConfiguration_ = true;
    NativeCallListener::getListener().isSettings();
}

void ParseManager::openGame() {
    if (!awaitingConfiguration_) {
        logLine("Ignoring openGameParseId: no configuration is awaited");
        return;
    }
    // Cleared so that one request leads to one load: a repeated answer would load the stored
    // balance again over a running game.
    awaitingConfiguration_ = false;
    loadGame();
}

// The held credits come last, since getDataParse sets the balance from the saved record and would
// overwrite anything added earlier.
void ParseManager::loadGame() {
    SM::returnPrPlus()->openGame();
    getDataParse();
    SM::returnHello()->endLoadParse();
    callbacks::applyHeldCredits();
}

void ParseManager::getDataParse() {
    const UserSettings& settings = UserSettings::shared();
    rewardPending_ = settings.getBoolForKey(key::kSocialRewardPending);
    rated_ = settings.getBoolForKey(key::kRated);
    SM::returnStatus()->createStatus(settings.getIntegerForKey(key::kStatusPoints));
    getGoldAndLevel(settings.getStringForKey(key::kUserData));
}

// Reads back the record that setDataParse writes. The level manager takes experience before level,
// the reverse of their order in the record.
void ParseManager::getGoldAndLevel(const std::string& record) {
    const UserData player = parseUserData(record);
    BoostCharms::shared().setData(player.boosts);
    SM::returnGoldM()->setGoldParse(player.balance);
    SM::returnLevelM()->setParseLevel(player.experience, player.level);
}

// The bet, win and experience given here are only logged. What is saved is read from the managers,
// so a caller updates those first.
void ParseManager::setDataParse(Coins bet, Coins win, Coins experience, SaveType type) {
    logLine("getDataParse");
    logLine("Save of type %d: bet %s, win %s, experience %s", static_cast<int>(type), bet.text().c_str(),
            win.text().c_str(), experience.text().c_str());

    const LevelManager& levels = *SM::returnLevelM();
    // A balance of 900, level 4 and experience 50 give a record that begins "900,4,50"; the text
    // of the boosts is appended directly.
    const std::string record = SM::returnGoldM()->get_gold().text() + "," + std::to_string(levels.getLevel()) + "," +
                               levels.getLevelExp().text() + BoostCharms::shared().getDataParse();
    logLine("set parse %s", record.c_str());
    UserSettings& settings = UserSettings::shared();
    settings.setStringForKey(key::kUserData, record);
    // The cleared flag goes out in the same flush as the balance that includes the reward, so a
    // later start does not find it still pending.
    if (type == SaveType::SocialReward) {
        rewardPending_ = false;
        settings.setBoolForKey(key::kSocialRewardPending, false);
    }
    settings.flush();
    logLine("!!!!!!!!!!!!!!!!!!!!!!!!!ZAPIS' %s ", record.c_str());

    // Comes after the flush, so the next step starts with the progress already written.
    runStepAfterSave(type);
}

// The screen that asked for the save may be gone by now, so the risk game, the cabinet and the
// reels are each looked up again and skipped if absent.
void ParseManager::runStepAfterSave(SaveType type) {
    switch (type) {
    case SaveType::Plain:
        break;
    case SaveType::RiskGame:
        if (auto* riskGame = SM::returnDouble(); riskGame && riskGame->gameOpen())
            riskGame->otvetParse();
        break;
    case SaveType::BonusGame:
        if (auto* cabinet = SM::returnKorobka())
            cabinet->otvetParseBonusGame();
        break;
    case SaveType::CoinPack:
        otvetMagazin();
        break;
    case SaveType::Spin:
        if (auto* reels = SM::returnSlots())
            reels->endConnectParse();
        break;
    case SaveType::SocialReward:
        SM::returnGoldM()->Gold_plus_label();
        break;
    // The three wheels share one answer, and the type tells them apart.
    case SaveType::SilverWheel:
    case SaveType::GoldWheel:
    case SaveType::PlatinumWheel:
        SM::returnPrPlus()->otvetInAppMegaBonus(type);
        break;
    }
}

// Only sets the value. In loginFacebook_request, the flush in setDataParse that follows covers it.
void ParseManager::setStatus(int points) {
    UserSettings::shared().setIntegerForKey(key::kStatusPoints, points);
}

void ParseManager::setRate() {
    // Once rated, further calls write nothing; getDataParse restores the mark at log-in.
    if (rated_)
        return;
    rated_ = true;
    UserSettings::shared().setBoolForKey(key::kRated, true);
    UserSettings::shared().flush();
}

void ParseManager::loginFacebook_request() {
    socialLoginDone_ = true;
    if (!rewardPending_)
        return;
    StatusManager& status = *SM::returnStatus();
    // Points and coins are added before the save, because setDataParse stores the balance it
    // finds. The save also clears rewardPending_, so another social log-in stops at the check
    // above.
    status.plus_status(kSocialRewardPoints);
    setStatus(status.get_status());
    SM::returnGoldM()->Gold_plus(kSocialRewardCoins);
    setDataParse(0, kSocialRewardCoins, 0, SaveType::SocialReward);
}

void ParseManager::OpenKorobkaParse(int machine) {
    KorobkaSettings definition;
    try {
        definition = parseMachine(machine, storedValue);
    } catch (const RefusedSetting& refused) {
        logRefusal(refused);
        // A refused definition is replaced as a whole by the machine's first-run one, so stored
        // and first-run values are not mixed.
        definition = firstRunMachine(machine);
    }
    logLine("Machine %d: %zu lines, %d symbols", machine, definition.lines.size(), definition.symbolCount);
    // The definition is moved away here, so the log line has to come before.
    SM::returnPrPlus()->otvetOpenPlus(std::move(definition));
}

void ParseManager::openBanner() {
    NativeCallListener::getListener().openBanner();
}

void ParseManager::openURL_f(const std::string& address) {
    NativeCallListener::getListener().openURL(address);
}

void ParseManager::downloadAtlas(int machine, int position) {
    // One download at a time: a retry that is still waiting would ask for this one again.
    stopAction(kDownloadRetryTag);
    NativeCallListener::getListener().downloadAtlas(machine, position);
}

void ParseManager::downloadError() {
    // The retry goes through Loader, which searches again for the first missing place, so it may
    // ask for another one than the download that failed. A second error restarts the 30 seconds
    // instead of adding a second retry.
    restart(after(kDownloadRetrySeconds, [] { SM::returnLoader()->downloadAtlas(); }), kDownloadRetryTag);
}

} // namespace slots
