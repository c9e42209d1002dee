// Building the cabinet.
#include "cabinet/KorobkaLoad.h"

#include "cabinet/BigWinManager.h"
#include "cabinet/BottomPanel.h"
#include "cabinet/BtnLineManager.h"
#include "cabinet/CabinetDepth.h"
#include "cabinet/CabinetFigures.h"
#include "cabinet/CabinetPicture.h"
#include "cabinet/DoubleManager.h"
#include "cabinet/GameManager.h"
#include "cabinet/GoldManager.h"
#include "cabinet/LabelWinManager.h"
#include "cabinet/LevelManager.h"
#include "cabinet/LinesManager.h"
#include "cabinet/PlayTableManager.h"
#include "cabinet/PodshetWin.h"
#include "cabinet/RandomSymbol.h"
#include "cabinet/SlotsGame.h"
#include "cabinet/SpinButtonManager.h"
#include "foundation/HelloWorld.h"
#include "foundation/Loader.h"
#include "foundation/LoaderLayer.h"
#include "foundation/ParseManagerPlus.h"
#include "lobby/BonusTimeManager.h"
#include "lobby/TopPanel.h"

namespace slots {

KorobkaLoad::KorobkaLoad(int machine) : machine_(machine), settings_(SM::returnLoader()->machineDictionary(machine)) {}

// The order of the steps matters. The scenery, the panels and the spin button use what addGame
// creates, figures_ comes from addScenery, and initElemKorobka has to be last because it opens the
// cabinet to input. A second call on a built cabinet returns at once, so nothing is added twice.
void KorobkaLoad::initKorobka() {
    if (built_)
        return;
    SM::returnTimeBonus()->removeBTN();
    SM::returnLoader()->BOXAnim(machine_, true);

    addGame();
    addScenery();
    addFreeSpinPanel();
    addTopPanel();
    addBottomPanel();

    // The level manager draws on the current top panel and silently skips the drawing when there
    // is none, so this has to follow addTopPanel.
    SM::returnLevelM()->initLevelManagerSlot();
    SM::returnGoldM()->initGoldManagerSlot();
    figures_->animationBox();
    initElemKorobka();
}

// Each part is registered with SM as soon as it exists, so that code which reaches it through SM,
// as this cabinet does with SM::returnPodshet(), finds the one that belongs to this machine. The
// game comes before the reels, which take a reference to it, and before the paylines and their
// indicators, which need its line count.
void KorobkaLoad::addGame() {
    const KorobkaSettings& definition = SM::returnPrPlus()->definition();
    game_ = add<GameManager>({}, machine_, definition, add<RandomSymbol>({}, definition));
    SM::crGM(game_);
    SM::crPodshet(add<PodshetWin>({}, definition));

    reels_ = add<SlotsGame>({.z = cabinet_z::kReels}, *this, *game_);
    SM::crSlots(reels_);
    // The reels are registered before their symbols are set up, so they can already be found
    // through SM during that step.
    reels_->initSymbol(settings_);

    lines_ = add<LinesManager>({.z = cabinet_z::kPaylines}, machine_, settings_, game_->lineCount());
    SM::crLine(lines_);
    lineIndicators_ = add<BtnLineManager>({.z = cabinet_z::kLineIndicators}, settings_, game_->lineCount());
    SM::crLabelManager(add<LabelWinManager>({.z = cabinet_z::kMessagePanel}, machine_, settings_));
}

void KorobkaLoad::addScenery() {
    constexpr Vec2 kAnchor{0.5f, 0.45f};
    // The reel field is created first because the picture's constructor takes a reference to it.
    // Both share one anchor and one scale, which keeps them in proportion to each other on every
    // screen size.
    const Sprite& reelField = add<Sprite>({.at = fromMiddle(0, settings_.number("Fon_pole_down_pos_Y")),
                                           .anchor = kAnchor,
                                           .scale = uiScale(),
                                           .z = cabinet_z::kReelField},
                                          settings_.text("name_fon_pole"));
    picture_ = add<CabinetPicture>(
        {.at = fromMiddle(0, 0.505f), .anchor = kAnchor, .scale = uiScale(), .z = cabinet_z::kPicture},
        settings_.text("name_fon"), reelField);
    addOverlay("Up_sprite", {0.5f, 1});
    addOverlay("Down_sprite", {0.5f, 0});

    // The figures are children of the picture and get its size, so their places are relative to
    // the picture and follow its scale; uiScale() must not be applied to them again.
    figures_ = picture_->add<CabinetFigures>({}, machine_, picture_->size());
    figures_->createBetPerLine();
}

// A machine without this overlay has an empty dictionary under the key, and nothing is added for
// it. The position comes from the machine's settings; the anchor says which edge of the sprite is
// put there.
void KorobkaLoad::addOverlay(std::string_view key, Vec2 anchor) {
    const Dictionary& overlay = settings_.dictionary(key);
    if (overlay.empty())
        return;
    add<Sprite>({.at = onScreen(overlay.number("x"), overlay.number("y")),
                 .anchor = anchor,
                 .scale = uiScale(),
                 .z = cabinet_z::kOverlays},
                overlay.text("name"));
}

// The panel is built hidden, and setPosScatterPanel shows it. The count is a child of the panel,
// so it appears and disappears with it and needs no switch of its own.
void KorobkaLoad::addFreeSpinPanel() {
    freeSpinPanel_ =
        add<Sprite>({.at = fromMiddle(0, 0.215f), .scale = uiScale(), .z = cabinet_z::kFreeSpinPanel, .visible = false},
                    "freeGame_panel.png");
    // Anchored at its left edge, so a count that grows from 9 to 10 extends to the right and does
    // not shift over the art beside it.
    freeSpinCount_ = freeSpinPanel_->add<Label>(
        {.at = freeSpinPanel_->pointAt(0.67f, 0.5f), .anchor = {0, 0.62f}, .scale = 0.8f}, "0", font::kText);
}

// Changes only the text. It may be called while the panel is hidden, but not before
// addFreeSpinPanel has run, since the handle is not checked.
void KorobkaLoad::setFreeSpintLabel(int count) {
    freeSpinCount_->setText(std::to_string(count));
}

void KorobkaLoad::setPosScatterPanel(bool visible) {
    freeSpinPanel_->setVisible(visible);
}

// The buttons call the cabinet's own entry points, which test mayOpenWindow() themselves. The
// panel therefore needs to know nothing about spins or bonus games, and a new button's target must
// make the same test.
void KorobkaLoad::addTopPanel() {
    topPanel_ = add<TopPanel>({.z = cabinet_z::kTopPanel}, TopPanel::Form::Cabinet, [this] { openMagazin(); });
    topPanel_->showBalance(SM::returnGoldM()->get_gold());
    topPanel_->addBarButton(0.048f,
                            {.normal = "BTN_Lobby_bg_1.png",
                             .pressed = "BTN_Lobby_bg_2.png",
                             .caption = "BTN_Lobby_Txt_1.png",
                             .pressedCaption = "BTN_Lobby_Txt_2.png"},
                            [this] { ExitLobby(); });
    topPanel_->addBarButton(0.9f,
                            {.normal = "BTN_Sett_bg_1.png",
                             .pressed = "BTN_Sett_bg_2.png",
                             .caption = "BTN_play_table_Txt_1.png",
                             .pressedCaption = "BTN_play_table_Txt_2.png"},
                            [this] { openPlayTable(); });
    topPanel_->addSettingsButton([this] { openOknoSettings(); });
}

// Each of these actions starts with a mayPlay() test, so a press during a spin or an open risk
// game has no effect even while the panel is enabled.
void KorobkaLoad::addBottomPanel() {
    bottomPanel_ = add<BottomPanel>({.z = cabinet_z::kBottomPanel}, BottomPanel::Actions{
                                                                        .maxLines = [this] { StartGameInputMaxLine(); },
                                                                        .fewerLines = [this] { set_line_kol_minus(); },
                                                                        .moreLines = [this] { set_line_kol_plus(); },
                                                                        .lowerBet = [this] { set_stavka_minus(); },
                                                                        .higherBet = [this] { set_stavka_plus(); },
                                                                        .risk = [this] { StartGameDouble(); },
                                                                    });
    // The panel starts with the game's present number of lines, which is why game_ must exist by
    // now.
    bottomPanel_->showLines(game_->activeLines());
    spinButton_ = add<SpinButtonManager>({.z = cabinet_z::kSpinButton}, *this, *reels_);
}

/// Adds what stays hidden until it is needed, and hands the cabinet to the player.
void KorobkaLoad::initElemKorobka() {
    addBonusGameLayers();
    riskGame_ = add<DoubleManager>({.z = cabinet_z::kRiskGame}, machine_);
    SM::crDouble(riskGame_);
    SM::crBW(add<BigWinManager>({.z = cabinet_z::kCelebration}));
    payTable_ = add<PlayTableManager>({.z = cabinet_z::kPayTable}, machine_, settings_);

    // Set only after the risk game and the pay table exist, because StartGameDouble and
    // openPlayTable use them without a null check once this flag lets them through. It also has to
    // precede the return of touch below: onTouchMenu does nothing while it is false.
    built_ = true;
    SM::returnLabelMan()->notGame();
    CloseOknoLoad();
    SM::returnHello()->onTouchGame();
}

// The loading overlay may not be there, so a missing one is simply passed over.
void KorobkaLoad::CloseOknoLoad() {
    if (LoaderLayer* overlay = SM::returnLoadLayer())
        overlay->closeLoadLayer();
}

} // namespace slots
