// The game's side of the bridge to its host. Until a host is handed over, requests are dropped and questions are
// answered with no. A host may answer from inside a request, so a caller finishes its own changes first.
#pragma once

#include <string>

namespace slots {

class Host;

class NativeCallListener {
public:
    [[nodiscard]] static NativeCallListener& getListener();

    void createNative(Host& host) { host_ = &host; }

    [[nodiscard]] bool getConnectNetwork() const;
    [[nodiscard]] bool getRUgame() const;

    void isSettings() const;
    void zaprosBonusTimeFirst() const;
    void zaprosBonusTimeLast() const;
    void collectBonus() const;
    void downloadAtlas(int machine, int position) const;
    void loadInApp() const;
    void buyInApp(const std::string& productId) const;
    void loadMoneyOfferWall() const;
    void openURL(const std::string& address) const;
    void openBanner() const;
    void openOfferWall() const;
    void pushLocal(int seconds) const;

private:
    Host* host_ = nullptr;
};

} // namespace slots
