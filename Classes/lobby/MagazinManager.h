// The coin shop ("magazin"): four packs, shown with the multipliers of the player's VIP tier.
#pragma once

#include "foundation/ModalLayer.h"

namespace slots {

class MagazinManager : public ModalLayer {
public:
    /// An empty shop on the root layer, to be registered and then opened with `createMagazin`.
    [[nodiscard]] static MagazinManager& create();

    void createMagazin();
    void closeMagazin();
};

} // namespace slots
