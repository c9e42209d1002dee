// The player's coins ("gold"), the value that the balance label shows on its way to them, and the bet ("stavka").
// Whatever pays or charges coins goes through it. It lives from start-up to the end of the process.
#pragma once

#include "foundation/Prelude.h"

#include <vector>

namespace slots {

class GoldManager : public Node {
public:
    /// Takes the balance of the player record.
    void setGoldParse(Coins balance);
    [[nodiscard]] Coins get_gold() const { return gold_; }

    /// Credits an amount, and with it a level-up reward that has not been paid yet. A negative amount takes coins
    /// back, but none that are not there. The label waits for `Gold_plus_label`.
    void Gold_plus(Coins amount);
    /// Charges the total bet and shows the new balance.
    void Gold_minus();
    /// Brings the label to the balance: counting when it rises, at once when it falls.
    void Gold_plus_label();
    /// Whether the balance covers the total bet.
    [[nodiscard]] bool isYesGoldSpin() const { return gold_ >= get_stavka(); }

    /// A machine opens at its highest available bet.
    void initGoldManagerSlot();
    /// Selects the bet at a position counted from 1, or steps the position by `value`, wrapping at both ends.
    void set_gold_stavla(int value, bool relative);
    /// The bet per line.
    [[nodiscard]] Coins get_bet() const { return bet_; }
    /// The total bet.
    [[nodiscard]] Coins get_stavka() const;
    /// The open machine's own bets, or else those of the global ladder that the player's level has unlocked.
    [[nodiscard]] std::vector<Coins> get_stavka_array() const;
    [[nodiscard]] int getStavkaNumberCount() const;
    /// The highest bet that the player's present level unlocks, or 0.
    [[nodiscard]] Coins getNextStavkaLevelUp() const;

private:
    void showBalance(Coins balance);

    Coins gold_;
    Coins shown_;
    Coins bet_;
    int betPosition_ = 1;
};

} // namespace slots
