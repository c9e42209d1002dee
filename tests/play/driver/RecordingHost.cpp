/*
 * Puts each request to the host into the event list before acting on it, so the list keeps the
 * order in which they came. The value that record returns then decides whether DesktopServices
 * does the work. The last five requests end with the record in either mode.
 */
#include "RecordingHost.h"

namespace play {

// Owns its copy of the request, so it can put the kind in front: buyInApp with the argument x is
// stored as host, buyInApp, x.
bool RecordingHost::record(Event request) {
    request.insert(request.begin(), "host");
    events_.push_back(std::move(request));
    return !manual;
}

bool RecordingHost::getInternetConnect() {
    return record({"getInternetConnect"}) ? DesktopServices::getInternetConnect() : online();
}

bool RecordingHost::getRUgame() {
    // The result is dropped because the caller needs an answer in manual mode too.
    record({"getRUgame"});
    return DesktopServices::getRUgame();
}

void RecordingHost::isSettings() {
    if (record({"isSettings"}))
        DesktopServices::isSettings();
}

void RecordingHost::zaprosBonusTimeFirst() {
    if (record({"zaprosBonusTimeFirst"}))
        DesktopServices::zaprosBonusTimeFirst();
}

void RecordingHost::zaprosBonusTimeLast() {
    if (record({"zaprosBonusTimeLast"}))
        DesktopServices::zaprosBonusTimeLast();
}

void RecordingHost::collectBonus() {
    if (record({"collectBonus"}))
        DesktopServices::collectBonus();
}

void RecordingHost::downloadAtlas(int machine, int position) {
    if (record({"downloadAtlas", std::to_string(machine), std::to_string(position)}))
        DesktopServices::downloadAtlas(machine, position);
}

void RecordingHost::loadInApp() {
    if (record({"loadInApp"}))
        DesktopServices::loadInApp();
}

void RecordingHost::buyInApp(const std::string& productId) {
    if (record({"buyInApp", productId}))
        DesktopServices::buyInApp(productId);
}

void RecordingHost::loadMoneyOfferWall() {
    record({"loadMoneyOfferWall"});
}

void RecordingHost::openURL(const std::string& address) {
    record({"openURL", address});
}

void RecordingHost::openBanner() {
    record({"openBanner"});
}

void RecordingHost::openOfferWall() {
    record({"openOfferWall"});
}

void RecordingHost::pushLocal(int seconds) {
    record({"pushLocal", std::to_string(seconds)});
}

} // namespace play
