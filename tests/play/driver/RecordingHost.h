// The desktop's services with every request recorded. In manual mode nothing is answered but the two questions.
#pragma once

#include "DesktopServices.h"
#include "Seams.h"

namespace play {

class RecordingHost final : public desktop::DesktopServices {
public:
    RecordingHost(desktop::ServiceOptions options, Events& events)
        : DesktopServices(std::move(options)), events_(events) {}

    bool getInternetConnect() override;
    bool getRUgame() override;
    void isSettings() override;
    void zaprosBonusTimeFirst() override;
    void zaprosBonusTimeLast() override;
    void collectBonus() override;
    void downloadAtlas(int machine, int position) override;
    void loadInApp() override;
    void buyInApp(const std::string& productId) override;
    void loadMoneyOfferWall() override;
    void openURL(const std::string& address) override;
    void openBanner() override;
    void openOfferWall() override;
    void pushLocal(int seconds) override;

    bool manual = false;

private:
    /// Returns whether the request is to be answered.
    bool record(Event request);

    Events& events_;
};

} // namespace play
