// The coin shop ("magazin"): four packs, shown with the multipliers of the player's VIP tier when it opened.
#pragma once

#include "foundation/ModalLayer.h"
#include "lobby/ShopRules.h"

namespace slots {

class MagazinManager : public ModalLayer {
public:
    /// An empty shop on the root layer, to be registered and then opened with `createMagazin`.
    [[nodiscard]] static MagazinManager& create();

    void createMagazin();
    /// The answer ("otvet") to the shop's request for its offers: it builds the window.
    void otvetMagaz(const ShopOffers& offers);
    void closeMagazin();

private:
    /// `up` is the row's place, as a fraction of the screen's height.
    void addRow(const ShopOffer& offer, float up);
    void openOfferWall();
};

} // namespace slots
