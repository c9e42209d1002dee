/*
 * Passes each call on to the host through a pointer that it does not own, so the host has to
 * outlive its use here. Every method tests the pointer first, which lets the game run before
 * createNative has been called.
 */
#include "foundation/NativeCallListener.h"

#include "foundation/Host.h"

namespace slots {

// The one instance is created on the first call and shared by all callers.
NativeCallListener& NativeCallListener::getListener() {
    static NativeCallListener listener;
    return listener;
}

// Without a host this is false, so ParseManager loads the game from what is stored instead of
// waiting for a configuration.
bool NativeCallListener::getConnectNetwork() const {
    return host_ && host_->getInternetConnect();
}

// Without a host, the splash screen therefore shows its "_en" picture.
bool NativeCallListener::getRUgame() const {
    return host_ && host_->getRUgame();
}

void NativeCallListener::isSettings() const {
    if (host_)
        host_->isSettings();
}

void NativeCallListener::zaprosBonusTimeFirst() const {
    if (host_)
        host_->zaprosBonusTimeFirst();
}

void NativeCallListener::zaprosBonusTimeLast() const {
    if (host_)
        host_->zaprosBonusTimeLast();
}

void NativeCallListener::collectBonus() const {
    if (host_)
        host_->collectBonus();
}

// The position is the index of the place in Loader's list, passed on unchanged.
void NativeCallListener::downloadAtlas(int machine, int position) const {
    if (host_)
        host_->downloadAtlas(machine, position);
}

void NativeCallListener::loadInApp() const {
    if (host_)
        host_->loadInApp();
}

void NativeCallListener::buyInApp(const std::string& productId) const {
    if (host_)
        host_->buyInApp(productId);
}

void NativeCallListener::loadMoneyOfferWall() const {
    if (host_)
        host_->loadMoneyOfferWall();
}

void NativeCallListener::openURL(const std::string& address) const {
    if (host_)
        host_->openURL(address);
}

void NativeCallListener::openBanner() const {
    if (host_)
        host_->openBanner();
}

void NativeCallListener::openOfferWall() const {
    if (host_)
        host_->openOfferWall();
}

void NativeCallListener::pushLocal(int seconds) const {
    if (host_)
        host_->pushLocal(seconds);
}

} // namespace slots
