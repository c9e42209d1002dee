// The risk game, in which a spin's win is doubled or lost on a card. It starts hidden; the cabinet adds it at z 11.
//
//     hidden -> opening -> awaiting a pick -> revealing -> turning -> awaiting a pick ...
//                               | take            | loss
//                               +---> saved and hidden
#pragma once

#include "cabinet/RiskRules.h"
#include "foundation/Prelude.h"

#include <array>

namespace slots {

class BottomPanel;
class DoubleKarta;
class RiskTable;
struct RiskTableStyle;

class DoubleManager : public Layer {
public:
    /// The machine's animations must be loaded.
    explicit DoubleManager(int machine);

    /// Opens a game on a win that has already been credited.
    void openDouble(Coins win);
    /// From the opening until the result has been saved.
    [[nodiscard]] bool gameOpen() const { return gameOpen_; }
    /// The reply of the save: closes the game.
    void otvetParse();

protected:
    bool touchBegan(Vec2 point) override;

private:
    /// Builds the table, the panel and the cards.
    void initManager();
    /// The first deal, a moment after the opening.
    void openGameDelay();
    /// Clears the table and offers to double the amount.
    void takeOrRisk();
    /// Draws and shows the dealer's card.
    void restartGame();
    /// Lets the player pick a card or take.
    void on_btnGame() { pickEnabled_ = true; }
    void openKartaGamer(std::size_t pickedIndex);
    /// Puts the pointer under the picked card.
    void openPlayerKartaAnim(std::size_t pickedIndex);
    void openAllKarti(std::size_t pickedIndex, risk::Card playerCard);
    /// The reveal is over: the game ends, or the next step begins.
    void end_random();
    /// The take button.
    void open_end_game();
    /// Credits and saves a lost stake at once; the table closes when the reveal is over.
    void bankLoss();
    /// The take: credits and saves the amount, whose save closes the table.
    void end_game();

    const RiskTableStyle& style_;
    Handle<RiskTable> tableSprite_;
    Handle<Sprite> pointer_;
    Handle<BottomPanel> panel_;
    Handle<DoubleKarta> dealerCard_;
    std::array<Handle<DoubleKarta>, risk::kPlayerCards> playerCards_;

    risk::Card dealt_;
    Coins stake_;
    Coins amount_;
    int stepNumber_ = 0;
    bool gameOpen_ = false;
    bool pickEnabled_ = false;
    bool keepPlaying_ = false;
};

} // namespace slots
