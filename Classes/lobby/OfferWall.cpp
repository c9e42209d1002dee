// The configuration store's part in the host's offer wall.
#include "cabinet/GoldManager.h"
#include "foundation/ParseManagerPlus.h"

namespace slots {

void ParseManagerPlus::completeOfferWall(Coins coins) {
    GoldManager& gold = *SM::returnGoldM();
    gold.Gold_plus(coins);
    gold.Gold_plus_label();
    SM::returnParse()->setDataParse(0, coins, 0, SaveType::Plain);
}

} // namespace slots
