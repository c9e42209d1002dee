// The platform's services on a desktop, where there is no server and no store: purchases are granted for nothing, the
// time bonus is kept in a file beside the settings, and adverts and notifications are a line in the log.
#pragma once

#include "foundation/Host.h"
#include "resources/PropertyList.h"

#include <ctime>
#include <deque>
#include <functional>

namespace desktop {

struct ServiceOptions {
    bool russian = false;
    bool online = true;
    /// Applied at log-in as a server's configuration would be.
    engine::Dictionary configuration{};
    /// Shows a web page; it is given http and https addresses only.
    std::function<void(const std::string& address)> openBrowser{};
};

class DesktopServices : public slots::Host {
public:
    explicit DesktopServices(ServiceOptions options);

    /// Answers the requests made since the last call. The loop calls it before each step.
    void deliverAnswers();
    [[nodiscard]] bool online() const { return options_.online; }
    void setOnline(bool online) { options_.online = online; }

    bool getInternetConnect() override;
    bool getRUgame() override { return options_.russian; }
    void isSettings() override;
    void zaprosBonusTimeFirst() override;
    void zaprosBonusTimeLast() override;
    void collectBonus() override;
    void downloadAtlas(int machine, int position) override;
    void loadInApp() override;
    void buyInApp(const std::string& productId) override;
    void loadMoneyOfferWall() override {}
    void openURL(const std::string& address) override;
    void openBanner() override;
    void openOfferWall() override;
    void pushLocal(int seconds) override;

private:
    void sendConfiguration();
    /// The shop's price texts: those of the configuration, or else every product for nothing.
    void sendPrices();

    ServiceOptions options_;
    bool pricesSent_ = false;
    std::deque<std::function<void()>> answers_;
};

} // namespace desktop
