// The platform's services, as the game asks for them. Answers that take time come back through HostCallbacks.h.
#pragma once

#include <string>

namespace slots {

class Host {
public:
    virtual ~Host() = default;

    [[nodiscard]] virtual bool getInternetConnect() = 0;
    /// Whether the Russian art is to be used.
    [[nodiscard]] virtual bool getRUgame() = 0;

    /// May write configuration keys; must then answer with `openGameParseId`.
    virtual void isSettings() = 0;
    /// Requests ("zapros") for the time bonus's times, without and with a user id. Answered by `otvetBonusTimeId`.
    virtual void zaprosBonusTimeFirst() = 0;
    virtual void zaprosBonusTimeLast() = 0;
    /// Claims the time bonus. Answered by `collectBonusEndRequest`.
    virtual void collectBonus() = 0;
    /// Answered by `downloadAtlasEnded` or `downloadAtlasError`.
    virtual void downloadAtlas(int machine, int position) = 0;
    /// Sets billing up. Answered by `completeLoadInApp`.
    virtual void loadInApp() = 0;
    /// Answered by `completeBuyInApp`.
    virtual void buyInApp(const std::string& productId) = 0;
    /// Coins earned on the offer wall are reported with `completeOfferWall`.
    virtual void loadMoneyOfferWall() = 0;

    virtual void openURL(const std::string& address) = 0;
    virtual void openBanner() = 0;
    virtual void openOfferWall() = 0;
    /// Schedules a local notification.
    virtual void pushLocal(int seconds) = 0;
};

} // namespace slots
