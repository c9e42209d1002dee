/*
 * Runs the risk game as a chain of timed steps on a layer that is built once and then shown or
 * hidden. Each round deals the dealer's card, waits for a touch on a player card, judges the pair,
 * reveals the other cards and then either closes or starts the next round. `pickEnabled_` is the
 * gate of the whole flow: it is true only while a pick or a take is awaited, and whichever comes
 * first clears it. `stake_` stays at the opening win while `amount_` follows the results, and only
 * their difference is credited.
 */
#include "cabinet/DoubleManager.h"

#include "cabinet/BottomPanel.h"
#include "cabinet/GameManager.h"
#include "cabinet/GoldManager.h"
#include "cabinet/LabelWinManager.h"
#include "cabinet/PodshetWin.h"
#include "cabinet/RiskTable.h"
#include "foundation/AudioManager.h"
#include "foundation/Depth.h"
#include "foundation/HelloWorld.h"
#include "foundation/ParseManager.h"
#include "foundation/ParseManagerPlus.h"

namespace slots {
namespace {

/// In window heights.
constexpr float kCardSpacing = 0.185f;

// The pointer lies between the table and the cards, and the panel is above them all.
constexpr int kTableZ = -20;
constexpr int kPointerZ = -19;
constexpr int kCardZ = 1;
constexpr int kPanelZ = 5;

void soundFLip() {
    playSound("Double_card_flip.wav");
}

// Passed to the risk rules as their source of randomness, so every draw of a round comes from the
// same generator.
std::uint32_t randomValue() {
    return rng().arc4random();
}

} // namespace

DoubleManager::DoubleManager(int machine) : style_(riskTableStyle(machine)) {
    initManager();
    setVisible(false);
}

void DoubleManager::initManager() {
    tableSprite_ = add<RiskTable>({.z = kTableZ}, style_);
    pointer_ = add<Sprite>({.scale = uiScale(), .z = kPointerZ}, style_.pointer);
    panel_ = add<BottomPanel>({.z = kPanelZ}, Callback([this] { open_end_game(); }));

    const RiskTableStyle::Layout& layout = style_.layout;
    // Every card takes the dealer's height, so the dealer's and the player's cards stand in one
    // row.
    const auto addCard = [&](float across) -> DoubleKarta& {
        return add<DoubleKarta>({.at = fromMiddle(across, layout.dealerCard.y), .scale = uiScale(), .z = kCardZ},
                                style_.deck);
    };
    dealerCard_ = addCard(layout.dealerCard.x);
    for (std::size_t i = 0; i < playerCards_.size(); ++i)
        playerCards_[i] = addCard(layout.firstCardX + static_cast<float>(i) * kCardSpacing);
}

// `pickEnabled_` is still false here, so touches and the take button do nothing until
// `openGameDelay` has dealt the first card.
void DoubleManager::openDouble(Coins win) {
    gameOpen_ = true;
    stake_ = amount_ = win;
    stepNumber_ = 1;

    panel_->showTotalBet(SM::returnGoldM()->get_stavka());
    panel_->showBet(SM::returnGoldM()->get_bet());
    panel_->showLines(SM::returnGM()->activeLines());
    panel_->showWin(amount_);
    tableSprite_->showStep(stepNumber_);
    SM::returnAudio()->stopMusic();
    SM::returnLabelMan()->visibleDouble();
    takeOrRisk();

    setVisible(true);
    listenForTouches(touch_priority::kRiskGame);
    run(after(0.5f, [this] { openGameDelay(); }));
}

void DoubleManager::openGameDelay() {
    restartGame();
    on_btnGame();
}

// Reached directly from `end_random` after a loss, and through the reply of the save after a take.
// `Gold_plus` leaves the label alone, so the label is brought to the balance here.
void DoubleManager::otvetParse() {
    gameOpen_ = false;
    setVisible(false);
    stopListening();

    SM::returnPodshet()->win_set_NULL();
    SM::returnHello()->onTouchGame();
    SM::returnGoldM()->Gold_plus_label();
    SM::returnLabelMan()->notGame();
}

// With picking disabled the loop does not run at all, and the touch is reported as not handled.
bool DoubleManager::touchBegan(Vec2 point) {
    for (std::size_t i = 0; pickEnabled_ && i < playerCards_.size(); ++i) {
        if (playerCards_[i]->boxInWindow().contains(point)) {
            openKartaGamer(i);
            return true;
        }
    }
    return false;
}

void DoubleManager::takeOrRisk() {
    dealerCard_->povorotInvisible();
    for (const auto& card : playerCards_)
        card->povorotInvisible();
    pointer_->setVisible(false);
    tableSprite_->takeOrRisk(amount_);
}

void DoubleManager::restartGame() {
    soundFLip();
    dealt_ = risk::drawDealerCard(randomValue);
    dealerCard_->povorotVisible(dealt_);
}

// The gate closes first, so a second touch during the reveal cannot draw another card. The other
// cards turn after one second, and the round ends a second later.
void DoubleManager::openKartaGamer(std::size_t pickedIndex) {
    pickEnabled_ = false;
    openPlayerKartaAnim(pickedIndex);

    soundFLip();
    const risk::Card card = risk::drawPlayerCard(dealt_, randomValue);
    playerCards_[pickedIndex]->povorotVisible(card);

    const risk::Result result = risk::judge(dealt_, card);
    amount_ = risk::amountAfter(result, amount_);
    // Kept in a member because `end_random` needs the verdict two seconds later. A result that is
    // neither a win nor a loss also plays on.
    keepPlaying_ = result != risk::Result::Loss;
    if (!keepPlaying_)
        bankLoss();
    if (result == risk::Result::Win)
        tableSprite_->winPlayer();
    else if (result == risk::Result::Loss)
        tableSprite_->losePlayer();
    else
        tableSprite_->twoChance();
    run(sequence(after(1, [this, pickedIndex, card] { openAllKarti(pickedIndex, card); }),
                 after(1, [this] { end_random(); })));
}

void DoubleManager::openPlayerKartaAnim(std::size_t pickedIndex) {
    pointer_->setPosition({playerCards_[pickedIndex]->position().x, style_.layout.pointerY * winHeight()});
    pointer_->setVisible(true);
}

void DoubleManager::openAllKarti(std::size_t pickedIndex, risk::Card playerCard) {
    soundFLip();
    const auto others = risk::drawOtherCards(dealt_, playerCard, randomValue);
    // The draws skip the picked card: with card 1 picked, draw 0 goes to card 0 and draw 1 to card
    // 2.
    for (std::size_t i = 0; i < others.size(); ++i)
        playerCards_[i < pickedIndex ? i : i + 1]->povorotVisible(others[i]);
    panel_->showWin(amount_);
}

void DoubleManager::end_random() {
    if (!keepPlaying_) {
        // The loss was saved when it was decided.
        otvetParse();
        return;
    }
    tableSprite_->showStep(++stepNumber_);
    // The table is cleared after 1 s, the dealer's card comes 0.8 s later, and picking opens 0.5 s
    // after that, when the new card is already in `dealt_`.
    run(sequence(after(1, soundFLip), call([this] { takeOrRisk(); }), //
                 after(0.8f, [this] { restartGame(); }),              //
                 after(0.5f, [this] { on_btnGame(); })));
}

// The guard ignores the button during a reveal and after the first press, so an amount is credited
// once.
void DoubleManager::open_end_game() {
    if (!pickEnabled_)
        return;
    pickEnabled_ = false;
    playSound("double_open.wav");
    end_game();
}

void DoubleManager::bankLoss() {
    // Saved as soon as it is decided, before any frame shows the card, so that closing the game during the reveal
    // cannot undo the loss. The table still closes when the reveal is over.
    SM::returnGoldM()->Gold_plus(amount_ - stake_);
    SM::returnParse()->setDataParse(stake_, amount_, 0, SaveType::Plain);
}

// Credits only the gain: a stake of 100 taken at 400 adds 300. The table stays open, with picking
// disabled, until `otvetParse` is called.
void DoubleManager::end_game() {
    // The stake has been in the balance since the spin.
    SM::returnGoldM()->Gold_plus(amount_ - stake_);
    SM::returnPrPlus()->ZaprosDouble(amount_, stake_);
}

} // namespace slots
