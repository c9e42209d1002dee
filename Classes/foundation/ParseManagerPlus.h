// The configuration store: the lobby's tables and the open machine's definition. It also carries the requests
// ("zapros") and answers ("otvet") of the time bonus, the shop and the wheel, which are defined beside their screens.
#pragma once

#include "foundation/KorobkaSettings.h"
#include "foundation/LobbyTables.h"
#include "foundation/ParseManager.h"

#include <string>

namespace slots {

class WheelSpins;
struct WheelProduct;

class ParseManagerPlus : public Node {
public:
    /// Parses the stored tables at log-in, hands the adverts to the lobby and has billing set up.
    void openGame();
    /// Empty until log-in.
    [[nodiscard]] const LobbyTables& tables() const { return tables_; }

    /// Has the definition of a machine ("korobka") read; the registered cabinet is built shortly after.
    void openKorobka(int machine);
    void otvetOpenPlus(KorobkaSettings definition);
    void closeKorobka();
    /// Of the open machine; empty while there is none.
    [[nodiscard]] const KorobkaSettings& definition() const { return definition_; }

    /// Saves the end of a risk game.
    void ZaprosDouble(Coins amount, Coins stake);

    // The time bonus.
    void otvetBonusTime(double lastCollection, double now);
    void zaprosBonusTimeNoOffline();
    void collectBonus();
    void PushLocal(int seconds);

    // The offer wall.
    void completeOfferWall(Coins coins);

    // Billing and the shop ("magazin").
    void getLoadInApp();
    void setLoadInApp(bool ready);
    /// Whether a purchase can start. If not, it tells the player that there is no network, or has billing set up.
    [[nodiscard]] bool readyToBuy();
    void ZaprosMagazin();
    void OtvetMagazin(const std::string& productIds, const std::string& bonusPercents);
    [[nodiscard]] Coins getMoneyInApp(const std::string& productId) const;
    [[nodiscard]] int getStatusInApp(const std::string& productId) const;
    [[nodiscard]] std::string getPriceInApp(const std::string& productId) const;
    /// What a pack gives at the player's VIP tier.
    [[nodiscard]] Coins packCoins(const std::string& productId) const;
    [[nodiscard]] int packPoints(const std::string& productId) const;
    void buyInApp(const std::string& productId);
    void inAppcompleteTransaction(const std::string& productId);
    void inAppfailedTransaction();
    void otvetSaveInAppComplete();
    /// The step after the save of a bought wheel spin.
    void otvetInAppMegaBonus(SaveType type);
    [[nodiscard]] WheelSpins& wheelSpins();

private:
    void inAppcompleteTransactionShop(const std::string& productId);
    void inAppcompleteTransactionMegaBonus(const WheelProduct& product);

    LobbyTables tables_;
    KorobkaSettings definition_;

    bool mayAskForBilling_ = false;
    bool billingReady_ = false;
    /// The wheel's sector, between the purchase of a spin and its save's step.
    int boughtSector_ = 0;
    Handle<WheelSpins> wheelSpins_;
};

} // namespace slots
