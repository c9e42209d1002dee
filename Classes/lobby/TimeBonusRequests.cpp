// The time bonus's traffic with the host: the account manager asks, and the configuration store takes the answer.
#include "foundation/NativeCallListener.h"
#include "foundation/ParseManagerPlus.h"
#include "foundation/UserSettings.h"
#include "lobby/BonusTimeManager.h"
#include "lobby/TimeBonusRules.h"

namespace slots {
namespace {

/// In place of the time of the last collection.
constexpr double kNoConnection = -1;
constexpr float kNotificationDelay = 0.1f;

} // namespace

// With showOffline the offline state is shown first, until an answer replaces it. The host is then
// asked only when there is a connection, and a player without a stored id takes the first-time
// request.
void ParseManager::zaprosBonusTime(bool showOffline) {
    ParseManagerPlus& configuration = *SM::returnPrPlus();
    if (showOffline)
        configuration.otvetBonusTime(kNoConnection, 0);

    const NativeCallListener& host = NativeCallListener::getListener();
    if (!host.getConnectNetwork())
        configuration.PushLocal(0);
    else if (UserSettings::shared().getStringForKey(key::kUserId).empty())
        host.zaprosBonusTimeFirst();
    else
        host.zaprosBonusTimeLast();
}

void ParseManager::collectBonus() {
    NativeCallListener::getListener().collectBonus();
}

void ParseManagerPlus::otvetBonusTime(double lastCollection, double now) {
    logLine("TIME  %f , % f", lastCollection, now);
    BonusTimeManager* timeBonus = SM::returnTimeBonus();
    if (!timeBonus)
        return;
    // Comparing doubles exactly works here because -1 has an exact representation and is passed on
    // unchanged. Returning early also keeps the offline state from scheduling a notification.
    if (lastCollection == kNoConnection) {
        timeBonus->TimeBonus(BonusTimeManager::kOffline);
        return;
    }
    const int seconds = time_bonus::secondsLeft(lastCollection, now);
    timeBonus->TimeBonus(seconds);
    // The seconds are copied into the callback, so it sends the value worked out now, though the
    // player's setting is read only when it runs.
    run(after(kNotificationDelay, [this, seconds] { PushLocal(seconds); }));
}

void ParseManagerPlus::zaprosBonusTimeNoOffline() {
    SM::returnParse()->zaprosBonusTime(false);
}

void ParseManagerPlus::collectBonus() {
    SM::returnParse()->collectBonus();
}

// The setting is checked here, so it holds for the delayed call and the offline one alike.
void ParseManagerPlus::PushLocal(int seconds) {
    if (UserSettings::shared().getBoolForKey(key::kNotifications))
        NativeCallListener::getListener().pushLocal(seconds);
}

} // namespace slots
