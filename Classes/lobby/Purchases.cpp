// The steps of the account manager and the configuration store that sell coin packs and wheel spins. Nothing is
// credited until the host reports the purchase; it is then credited and saved at once, whatever is on the screen.
#include "cabinet/GoldManager.h"
#include "foundation/LoaderLayer.h"
#include "foundation/NativeCallListener.h"
#include "foundation/ParseManagerPlus.h"
#include "foundation/TextTools.h"
#include "foundation/UserSettings.h"
#include "lobby/MagazinManager.h"
#include "lobby/OknoManager.h"
#include "lobby/ReklamaManager.h"
#include "lobby/StatusManager.h"
#include "lobby/WheelProducts.h"
#include "lobby/WheelSpins.h"

#include <algorithm>
#include <utility>

namespace slots {
namespace {

// The pointer leads into the table itself, so it holds only as long as that table is unchanged. An
// id that isn't listed gives null.
const Product* findProduct(const LobbyTables& tables, const std::string& id) {
    const auto found = std::ranges::find(tables.products, id, &Product::id);
    return found == tables.products.end() ? nullptr : &*found;
}

void logUnknownProduct(const std::string& productId) {
    logLine("The purchase of %s pays nothing: no pack or wheel of the table in force is that product",
            productForLog(productId).c_str());
}

} // namespace

// The request goes through the account manager and comes back to this class as OtvetMagazin, all
// within the same call.
void ParseManagerPlus::ZaprosMagazin() {
    SM::returnParse()->zaprosMagazin();
}

// The lists come from the stored settings, not from the host, so the answer is handed over before
// this returns.
void ParseManager::zaprosMagazin() {
    const UserSettings& settings = UserSettings::shared();
    if (auto* store = SM::returnPrPlus())
        store->OtvetMagazin(settings.getStringForKey(key::kShopProducts), settings.getStringForKey(key::kShopBonuses));
}

// Without a shop on the screen the answer is dropped; the lists are read from the settings again
// at the next request.
void ParseManagerPlus::OtvetMagazin(const std::string& productIds, const std::string& bonusPercents) {
    if (auto* shop = SM::returnMagazin())
        shop->otvetMagaz(parseShopOffers(productIds, bonusPercents));
}

// An unknown product counts as 0 coins, so a purchase of it credits nothing.
Coins ParseManagerPlus::getMoneyInApp(const std::string& productId) const {
    const Product* product = findProduct(tables_, productId);
    return product ? product->coins : 0;
}

int ParseManagerPlus::getStatusInApp(const std::string& productId) const {
    const Product* product = findProduct(tables_, productId);
    return product ? product->statusPoints : 0;
}

std::string ParseManagerPlus::getPriceInApp(const std::string& productId) const {
    return findPrice(UserSettings::shared().getStringForKey(key::kPrices), productId);
}

// Multiplies by the factor of the tier at the time of the call: a pack of 1,000 coins pays 5,000
// at tier 2, where the factor is 5. Call it before points are added.
Coins ParseManagerPlus::packCoins(const std::string& productId) const {
    return getMoneyInApp(productId) * SM::returnStatus()->getCoinPackages();
}

// One factor is widened to 64 bits before the multiplication, so the product can't overflow before
// saturatedInt brings it back into the range of int.
int ParseManagerPlus::packPoints(const std::string& productId) const {
    return saturatedInt(std::int64_t{getStatusInApp(productId)} * SM::returnStatus()->getSRPoints());
}

// The exchange clears the flag as it reads it, so repeated calls ask the host once. The next
// request has to wait until setLoadInApp sets the flag again.
void ParseManagerPlus::getLoadInApp() {
    if (std::exchange(mayAskForBilling_, false))
        NativeCallListener::getListener().loadInApp();
}

// Any answer allows a new request, even one that says billing isn't ready, so a later attempt to
// buy can try again.
void ParseManagerPlus::setLoadInApp(bool ready) {
    mayAskForBilling_ = true;
    billingReady_ = ready;
}

// The first check that fails ends the attempt. When only billing is missing, it is asked for and
// this still returns false, so the player has to tap again once it is ready.
bool ParseManagerPlus::readyToBuy() {
    // What a player pays for would be lost with the run.
    if (OknoManager::refusedWhileNotKept())
        return false;
    if (!NativeCallListener::getListener().getConnectNetwork()) {
        OknoManager::create().createNoConnect();
        return false;
    }
    if (!billingReady_) {
        getLoadInApp();
        return false;
    }
    return true;
}

// The spinner goes up before the host is called. It comes down in inAppfailedTransaction or, after
// a completed purchase, in the answer to the save.
void ParseManagerPlus::buyInApp(const std::string& productId) {
    LoaderLayer::createWait();
    NativeCallListener::getListener().buyInApp(productId);
}

void ParseManagerPlus::inAppfailedTransaction() {
    LoaderLayer::closeWait();
}

// Wheel products are looked up first. Every other id is treated as a coin pack, even one that no
// table knows.
void ParseManagerPlus::inAppcompleteTransaction(const std::string& productId) {
    SM::returnParse()->inAppInfo();
    if (const WheelProduct* spin = findWheelProduct(&WheelProduct::id, productId))
        inAppcompleteTransactionMegaBonus(*spin);
    else
        inAppcompleteTransactionShop(productId);
}

void ParseManager::inAppInfo() {
    UserSettings::shared().setBoolForKey(key::kHasBought, true);
    UserSettings::shared().flush();
}

// An unknown product is logged but goes through the same steps with 0 coins and 0 points, so the
// save is still requested.
void ParseManagerPlus::inAppcompleteTransactionShop(const std::string& productId) {
    if (!findProduct(tables_, productId))
        logUnknownProduct(productId);
    // The points come second: the coins are those of the tier before the purchase.
    const Coins coins = packCoins(productId);
    SM::returnGoldM()->Gold_plus(coins);
    StatusManager& status = *SM::returnStatus();
    // packPoints is worked out before plus_status runs, so the points use the old tier as well: at
    // 590 points a pack worth 20 adds 20 x 1, and only the next pack gets the factor 2 of tier 1.
    status.plus_status(packPoints(productId));

    ParseManager& account = *SM::returnParse();
    account.setStatus(status.get_status());
    account.setDataParse(0, coins, 0, SaveType::CoinPack);
}

void ParseManager::otvetMagazin() {
    SM::returnPrPlus()->otvetSaveInAppComplete();
}

void ParseManagerPlus::otvetSaveInAppComplete() {
    LoaderLayer::closeWait();
    if (auto* promo = SM::returnReklama())
        promo->closeWaitLayer();
    SM::returnGoldM()->Gold_plus_label();
}

// The sector is drawn and its prize credited before any wheel is shown. The sector stays in
// boughtSector_ so that the wheel shown later matches what was paid.
void ParseManagerPlus::inAppcompleteTransactionMegaBonus(const WheelProduct& product) {
    boughtSector_ = randomBelow(kDrawnSectors);
    const Coins prize = WheelSpin{.sector = boughtSector_, .multiplier = product.multiplier}.prize();
    SM::returnGoldM()->Gold_plus(prize);
    SM::returnParse()->setDataParse(0, prize, 0, product.saveType);
}

// The save type leads back to the product and so to its multiplier, while the sector is the one
// drawn at the purchase. A type that belongs to no wheel only closes the spinner.
void ParseManagerPlus::otvetInAppMegaBonus(SaveType type) {
    LoaderLayer::closeWait();
    if (const WheelProduct* product = findWheelProduct(&WheelProduct::saveType, type))
        wheelSpins().showWhenPossible({.sector = boughtSector_, .multiplier = product->multiplier});
}

// Built on first use and kept for later spins.
WheelSpins& ParseManagerPlus::wheelSpins() {
    if (!wheelSpins_)
        wheelSpins_ = add<WheelSpins>();
    return *wheelSpins_;
}

} // namespace slots
