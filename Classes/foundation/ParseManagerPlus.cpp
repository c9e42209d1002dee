#include "foundation/ParseManagerPlus.h"

#include "cabinet/KorobkaLoad.h"
#include "foundation/UserSettings.h"
#include "lobby/MainMenuLayer.h"

namespace slots {
namespace {

constexpr float kCabinetBuildDelay = 0.5f;

} // namespace

void ParseManagerPlus::openGame() {
    tables_ = parseLobbyTables(storedValue, logRefusal);
    std::vector<int> ids;
    std::vector<int> types;
    for (const Advert& advert : tables_.adverts) {
        ids.push_back(advert.id);
        types.push_back(advert.triggerType);
    }
    SM::returnMenu()->settings_reklama(ids, types);

    mayAskForBilling_ = true;
    getLoadInApp();
}

void ParseManagerPlus::openKorobka(int machine) {
    SM::returnParse()->OpenKorobkaParse(machine);
}

void ParseManagerPlus::otvetOpenPlus(KorobkaSettings definition) {
    definition_ = std::move(definition);
    KorobkaLoad* cabinet = SM::returnKorobka();
    if (!cabinet) {
        logLine("BOX NOT FIND");
        return;
    }
    run(sequence(delay(kCabinetBuildDelay), call(*cabinet, [cabinet] { cabinet->initKorobka(); })));
}

void ParseManagerPlus::closeKorobka() {
    definition_ = {};
}

void ParseManagerPlus::ZaprosDouble(Coins amount, Coins stake) {
    SM::returnParse()->setDataParse(stake, amount, 0, SaveType::RiskGame);
}

} // namespace slots
