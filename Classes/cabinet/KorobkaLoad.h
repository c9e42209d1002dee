// The cabinet ("korobka": a box): the screen of one open machine. It is registered half a second before `initKorobka`
// builds it; until then its accessors answer null or false and its entry points do nothing.
//
// KorobkaLoad.cpp builds it, KorobkaControls.cpp starts spins and sets the stake, KorobkaWindows.cpp opens windows and
// leaves, and KorobkaBonus.cpp opens the bonus games and takes their winnings.
#pragma once

#include "cabinet/BetRules.h"
#include "foundation/Prelude.h"
#include "resources/PropertyList.h"

#include <optional>
#include <string>

namespace slots {

class BonusLayer;
class BottomPanel;
class BtnLineManager;
class CabinetFigures;
class PlayTableManager;
class SpinButtonManager;
class TopPanel;

class KorobkaLoad : public Node {
public:
    explicit KorobkaLoad(int machine);

    /// Builds the cabinet from the machine's definition and art, which must be loaded.
    void initKorobka();

    [[nodiscard]] int machine() const { return machine_; }
    /// The machine's dictionary in "settings.plist".
    [[nodiscard]] const Dictionary& settings() const { return settings_; }
    [[nodiscard]] const std::string& codeName() const { return settings_.text("name"); }

    /// A spin or its after-spin sequence is running.
    [[nodiscard]] bool busy() const;
    [[nodiscard]] bool inBonusGame() const { return static_cast<bool>(openBonusGame_); }
    [[nodiscard]] bool riskOpen() const;
    /// Whether the player may open a window or leave: between spins, and during a bonus game.
    [[nodiscard]] bool mayOpenWindow() const { return built_ && (!busy() || inBonusGame()); }
    /// Whether leaving now would throw away free spins, or a bonus game that has not opened yet.
    [[nodiscard]] bool owesGames() const;

    [[nodiscard]] Sprite* picture() const { return picture_.get(); }
    [[nodiscard]] CabinetFigures* figures() const { return figures_.get(); }
    [[nodiscard]] TopPanel* topPanel() const { return topPanel_.get(); }
    [[nodiscard]] BottomPanel* bottomPanel() const { return bottomPanel_.get(); }
    [[nodiscard]] BtnLineManager* lineIndicators() const { return lineIndicators_.get(); }
    [[nodiscard]] SpinButtonManager* spinButton() const { return spinButton_.get(); }

    // Spins and the stake.
    void StartGameInput();
    /// A spin that the after-spin sequence starts.
    void StartGameAuto(bool free);
    void StartGameInputMaxLine();
    void StartGameDouble();
    void set_line_kol_minus();
    void set_line_kol_plus();
    void set_stavka_minus();
    void set_stavka_plus();
    /// The last chance ("shans"). With `search`, whether any stake is affordable; without, plays the one found.
    bool isLastShans(bool search);
    /// For a window that opens without the player's touch.
    void stopAutoSpin();
    void setFreeSpintLabel(int count);
    /// Shows or hides the free-spin panel.
    void setPosScatterPanel(bool visible);

    // Windows ("okno") and leaving.
    void onTouchMenu();
    void offTouchMenu();
    void openMagazin();
    void openOknoSettings();
    void openPlayTable();
    void initOknoNeedGold();
    void initOknoLevelUp();
    void closeOknoLevelUp();
    /// The end of a free-spin series.
    void initOknoWinGoldScatter();
    void ExitLobby();
    /// Leaves in the middle of the after-spin sequence, for the machine that a level-up has unlocked.
    void ExitNewBoxOpen();

    // Bonus games. Without a game to open, the after-spin sequence simply goes on.
    void openBonusGame(int symbolCount);
    void openBonusGame2(int symbolCount);
    /// The only way in which a bonus game pays: credits and saves its total.
    void parseSaveMoneyBonusGame(Coins total);
    /// The reply of that save.
    void otvetParseBonusGame();
    /// The game has ended: hides it and adds its total to the spin's win.
    void initOknoWinBonusGame(Coins bonusWin);

private:
    void addGame();
    void addScenery();
    void addOverlay(std::string_view key, Vec2 anchor);
    void addFreeSpinPanel();
    void addTopPanel();
    void addBottomPanel();
    void addBonusGameLayers();
    void initElemKorobka();
    static void CloseOknoLoad();

    [[nodiscard]] bool mayPlay() const { return built_ && !busy() && !riskOpen(); }
    void paidSpin();
    void spin();

    void open(BonusLayer* game, int symbolCount);
    void closeOknoWinBonusGame(Coins bonusWin);
    void removeBonusGameLayers();

    int machine_;
    Dictionary settings_;
    bool built_ = false;
    std::optional<Stake> affordable_;

    Handle<SlotsGame> reels_;
    Handle<GameManager> game_;
    Handle<LinesManager> lines_;
    Handle<Sprite> picture_;
    Handle<CabinetFigures> figures_;
    Handle<TopPanel> topPanel_;
    Handle<BottomPanel> bottomPanel_;
    Handle<SpinButtonManager> spinButton_;
    Handle<BtnLineManager> lineIndicators_;
    Handle<Sprite> freeSpinPanel_;
    Handle<Label> freeSpinCount_;
    Handle<DoubleManager> riskGame_;
    Handle<PlayTableManager> payTable_;
    Handle<BonusLayer> firstBonusGame_;
    Handle<BonusLayer> secondBonusGame_;
    Handle<BonusLayer> openBonusGame_;
};

} // namespace slots
