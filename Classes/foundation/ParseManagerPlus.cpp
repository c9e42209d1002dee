/*
 * Keeps the lobby tables parsed at log-in and the definition of the machine being opened. Opening
 * is a round trip: the account manager reads the definition, hands it back here, and the cabinet
 * is built after a short delay.
 */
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
    SM::returnMenu()->settings_reklama(tables_.adverts);

    mayAskForBilling_ = true;
    getLoadInApp();
}

void ParseManagerPlus::openKorobka(int machine) {
    SM::returnParse()->OpenKorobkaParse(machine);
}

void ParseManagerPlus::otvetOpenPlus(KorobkaSettings definition) {
    // Stored before the cabinet is looked up, so it stays here even when none is registered.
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
