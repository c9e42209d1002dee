/*
 * Opens the coin shop in two steps: `createMagazin` takes the touches from the game and asks for
 * the offers, and `otvetMagaz` builds the window from the answer. Each row's button passes its
 * product id to the store. Closing removes the layer and gives the touches back, so every opening
 * needs its `closeMagazin`.
 */
#include "lobby/MagazinManager.h"

#include "core/Utf8.h"
#include "foundation/HelloWorld.h"
#include "foundation/NativeCallListener.h"
#include "foundation/ParseManagerPlus.h"
#include "foundation/UserSettings.h"
#include "lobby/OknoManager.h"
#include "lobby/StatusManager.h"
#include "lobby/TierArt.h"
#include "lobby/WindowFrame.h"

namespace slots {
namespace {

constexpr std::uint8_t kDimming = 200;
constexpr float kLowestRow = 0.255f;
constexpr float kRowSpacing = 0.097f;

// Figures hang from their right edge, so the digits of all rows line up however long the numbers
// are.
struct Column {
    /// In screen heights from the middle.
    float rightEdge;
    /// In design units.
    float width;
    const char* font;
    float scale;
};

constexpr Column kCoinsColumn{-0.42f, 132, font::kGold, 1};
constexpr Column kPointsColumn{-0.19f, 88, font::kGold, 1};
constexpr Column kPriceColumn{0.17f, 198, font::kPrice, 0.9f};

/// A text that is too long for its column is made smaller.
void addFigure(Node& shop, const Column& column, float up, const std::string& text) {
    const Placement placement{
        .at = fromMiddle(column.rightEdge, up), .anchor = {1, 0.5f}, .scale = column.scale * uiScale()};
    // The width is in design units, so it is scaled like the text: at a `uiScale` of 2 the coins
    // may take 264.
    shop.add<Label>(placement, text, column.font).shrinkToFit(column.width * uiScale());
}

void buyBtn(const std::string& productId) {
    // Asked at the tap and not when the row is built, since the answer may change while the shop
    // is open. A tap that comes too early does nothing.
    ParseManagerPlus& store = *SM::returnPrPlus();
    if (store.readyToBuy())
        store.buyInApp(productId);
}

} // namespace

MagazinManager& MagazinManager::create() {
    return SM::returnHello()->add<MagazinManager>({.z = root_z::kWindow});
}

void MagazinManager::createMagazin() {
    beginModal();
    SM::returnHello()->offTouchGame();
    SM::returnPrPlus()->ZaprosMagazin();
    // The offer wall is not loaded while the file does not keep the player's values.
    // `openOfferWall` checks again at the tap, because a save can also fail while the shop is
    // open.
    if (!UserSettings::shared().notKept())
        NativeCallListener::getListener().loadMoneyOfferWall();
}

void MagazinManager::otvetMagaz(const ShopOffers& offers) {
    playSound("Menu_btn_buy.wav");
    const float s = uiScale();
    add<ColorLayer>({}, color::kBlack, kDimming);
    const Rect board =
        add<Sprite>({.at = fromMiddle(0, 0.45f), .scale = 0.55f * s}, "Store_Credits_store_Bg.png").box();

    // Rows go upwards: the first offer is the lowest at 0.255, and the fourth stands at 0.255 + 3
    // * 0.097 = 0.546.
    for (std::size_t row = 0; row < offers.size(); ++row)
        addRow(offers.at(row), kLowestRow + kRowSpacing * static_cast<float>(row));

    add<Sprite>({.at = fromMiddle(-0.555f, 0.15f), .anchor = {0, 1}, .scale = 0.8f * s},
                tierArt(SM::returnStatus()->shownTier()).name);
    addModalButton(*this, {.at = fromMiddle(0, 0.14f), .scale = s},
                   {.normal = "freeGoldNorm.png", .pressed = "freeGoldActive.png"}, [this] { openOfferWall(); });
    addModalButton(*this, {.at = board.at(1, 0.82f), .scale = s}, kCloseButtonArt, [this] { closeMagazin(); });
}

void MagazinManager::addRow(const ShopOffer& offer, float up) {
    const float s = uiScale();
    const ParseManagerPlus& store = *SM::returnPrPlus();
    const std::string price = store.getPriceInApp(offer.productId);
    // The host writes the prices.
    if (engine::isLogSafeText(price))
        logLine("%s", price.c_str());
    else
        logLine("A price of %zu bytes is left out of the log", price.size());

    addFigure(*this, kCoinsColumn, up, store.packCoins(offer.productId).text());
    addFigure(*this, kPointsColumn, up, std::to_string(store.packPoints(offer.productId)));
    addFigure(*this, kPriceColumn, up, price);
    if (offer.bonusPercent != 0)
        add<Label>({.at = fromMiddle(0.328f, up), .scale = s}, std::to_string(offer.bonusPercent) + "%", font::kGold);
    // The action holds its own copy of the product id, because `offer` is a reference that need
    // not outlive this call, while the button does.
    addModalButton(*this, {.at = fromMiddle(0.545f, up), .anchor = {0.7f, 0.5f}, .scale = s},
                   {.normal = "Store_Buy_btn_normal.png", .pressed = "Store_Buy_btn_active.png"},
                   [productId = offer.productId] { buyBtn(productId); });
}

void MagazinManager::closeMagazin() {
    playSound("Menu_btn_close_okno.wav");
    remove();
    SM::returnHello()->onTouchGame();
}

void MagazinManager::openOfferWall() {
    // A refusal leaves the shop open.
    if (OknoManager::refusedWhileNotKept())
        return;
    // Closed first, so the game has its touches back before the host takes over.
    closeMagazin();
    NativeCallListener::getListener().openOfferWall();
}

} // namespace slots
