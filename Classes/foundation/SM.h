// The registry through which the game's managers and screens find each other. A slot is a weak handle: its getter
// answers null before the manager exists and as soon as it has been removed. Setters begin with "cr".
#pragma once

#include "core/Geometry.h"
#include "scene/Handle.h"

#include <vector>

namespace slots {

class AudioManager;
class BigWinManager;
class BonusTimeManager;
class DoubleManager;
class GameManager;
class GoldManager;
class HelloWorld;
class KorobkaLoad;
class LabelWinManager;
class LevelManager;
class LinesManager;
class Loader;
class LoaderLayer;
class MagazinManager;
class MainMenuLayer;
class ModalLayer;
class OknoManager;
class ParseManager;
class ParseManagerPlus;
class PodshetWin;
class ReklamaManager;
class SlotsGame;
class StatusManager;

class SM {
public:
    template <typename T>
    using Slot = engine::Handle<T>;

    /// The window for which every layout is designed.
    static constexpr engine::Vec2 kDesignSize{1024, 768};

    /// The first call is also the first use of the settings store, which writes the first-run defaults.
    [[nodiscard]] static SM& shared();
    /// Drops the registry, as the end of the process would.
    static void forget();

    // The managers that live from start-up to the end of the process.
    static void crH(Slot<HelloWorld> node) { shared().root_ = std::move(node); }
    [[nodiscard]] static HelloWorld* returnHello() { return shared().root_.get(); }
    static void crL(Slot<Loader> node) { shared().loader_ = std::move(node); }
    [[nodiscard]] static Loader* returnLoader() { return shared().loader_.get(); }
    static void crTimeBonus(Slot<BonusTimeManager> node) { shared().timeBonus_ = std::move(node); }
    [[nodiscard]] static BonusTimeManager* returnTimeBonus() { return shared().timeBonus_.get(); }
    static void crSt(Slot<StatusManager> node) { shared().status_ = std::move(node); }
    [[nodiscard]] static StatusManager* returnStatus() { return shared().status_.get(); }
    static void crAudioM(Slot<AudioManager> node) { shared().audio_ = std::move(node); }
    [[nodiscard]] static AudioManager* returnAudio() { return shared().audio_.get(); }
    static void crGold(Slot<GoldManager> node) { shared().gold_ = std::move(node); }
    [[nodiscard]] static GoldManager* returnGoldM() { return shared().gold_.get(); }
    static void crLevel(Slot<LevelManager> node) { shared().level_ = std::move(node); }
    [[nodiscard]] static LevelManager* returnLevelM() { return shared().level_.get(); }
    static void crPP(Slot<ParseManagerPlus> node);
    [[nodiscard]] static ParseManagerPlus* returnPrPlus() { return shared().configuration_.get(); }
    static void crParse(Slot<ParseManager> node) { shared().account_ = std::move(node); }
    [[nodiscard]] static ParseManager* returnParse();

    // The screens and windows that come and go.
    static void crMenu(Slot<MainMenuLayer> node) { shared().lobby_ = std::move(node); }
    [[nodiscard]] static MainMenuLayer* returnMenu() { return shared().lobby_.get(); }
    static void crOkno(Slot<OknoManager> node) { shared().window_ = std::move(node); }
    [[nodiscard]] static OknoManager* returnOkno() { return shared().window_.get(); }
    static void crMagazin(Slot<MagazinManager> node) { shared().shop_ = std::move(node); }
    [[nodiscard]] static MagazinManager* returnMagazin() { return shared().shop_.get(); }
    static void crRek(Slot<ReklamaManager> node) { shared().promo_ = std::move(node); }
    [[nodiscard]] static ReklamaManager* returnReklama() { return shared().promo_.get(); }
    static void crLoadLayer(Slot<LoaderLayer> node) { shared().overlay_ = std::move(node); }
    [[nodiscard]] static LoaderLayer* returnLoadLayer() { return shared().overlay_.get(); }

    // The open cabinet and its managers.
    static void crKor(Slot<KorobkaLoad> node) { shared().cabinet_ = std::move(node); }
    [[nodiscard]] static KorobkaLoad* returnKorobka() { return shared().cabinet_.get(); }
    static void crSlots(Slot<SlotsGame> node) { shared().reels_ = std::move(node); }
    [[nodiscard]] static SlotsGame* returnSlots() { return shared().reels_.get(); }
    static void crGM(Slot<GameManager> node) { shared().outcome_ = std::move(node); }
    [[nodiscard]] static GameManager* returnGM() { return shared().outcome_.get(); }
    static void crPodshet(Slot<PodshetWin> node) { shared().payOut_ = std::move(node); }
    [[nodiscard]] static PodshetWin* returnPodshet() { return shared().payOut_.get(); }
    static void crLine(Slot<LinesManager> node) { shared().paylines_ = std::move(node); }
    [[nodiscard]] static LinesManager* returnLineM() { return shared().paylines_.get(); }
    static void crLabelManager(Slot<LabelWinManager> node) { shared().messagePanel_ = std::move(node); }
    [[nodiscard]] static LabelWinManager* returnLabelMan() { return shared().messagePanel_.get(); }
    static void crBW(Slot<BigWinManager> node) { shared().celebration_ = std::move(node); }
    [[nodiscard]] static BigWinManager* returnBigWin() { return shared().celebration_.get(); }
    static void crDouble(Slot<DoubleManager> node) { shared().riskGame_ = std::move(node); }
    [[nodiscard]] static DoubleManager* returnDouble() { return shared().riskGame_.get(); }

    /// A machine is being opened: the lobby's slot is cleared.
    static void Open_game();
    /// The cabinet is being left: its slots are cleared.
    static void Exit_lobby();
    /// Drops whatever art and sound nothing uses.
    static void ReloadGameHello();

    [[nodiscard]] static int returnWinSizeWidth();
    [[nodiscard]] static int returnWinSizeHeight();
    /// The window's height over the designed 768: the scale of nearly every sprite.
    [[nodiscard]] static float returnWinSize_o_size();
    /// The window's width over the designed 1024.
    [[nodiscard]] static float returnWinSize_o_size_x();

    /// The machine that the lobby handed over to, from 1 to 17.
    int machineBeingOpened = 0;
    /// Every open window and screen that covers the game, oldest first.
    std::vector<Slot<ModalLayer>> modals;

private:
    SM();

    Slot<HelloWorld> root_;
    Slot<Loader> loader_;
    Slot<BonusTimeManager> timeBonus_;
    Slot<StatusManager> status_;
    Slot<AudioManager> audio_;
    Slot<GoldManager> gold_;
    Slot<LevelManager> level_;
    Slot<ParseManagerPlus> configuration_;
    Slot<ParseManager> account_;
    Slot<MainMenuLayer> lobby_;
    Slot<OknoManager> window_;
    Slot<MagazinManager> shop_;
    Slot<ReklamaManager> promo_;
    Slot<LoaderLayer> overlay_;
    Slot<KorobkaLoad> cabinet_;
    Slot<SlotsGame> reels_;
    Slot<GameManager> outcome_;
    Slot<PodshetWin> payOut_;
    Slot<LinesManager> paylines_;
    Slot<LabelWinManager> messagePanel_;
    Slot<BigWinManager> celebration_;
    Slot<DoubleManager> riskGame_;
};

} // namespace slots
