// The tally ("podshet") of a spin's win. It pays the winning lines before the reels move, and then keeps the win for
// the cabinet to show, for a bonus game to add to and for the risk game to gamble.
#pragma once

#include "cabinet/SpinRules.h"
#include "foundation/Prelude.h"

#include <vector>

namespace slots {

class PodshetWin : public Node {
public:
    explicit PodshetWin(const KorobkaSettings& definition);

    /// The check ("proverka") of the first `lines` lines: adds the experience and credits the win.
    void proverka(int lines);
    /// The lines that the last spin paid, in line order.
    [[nodiscard]] const std::vector<LineWin>& lineWins() const { return lineWins_; }

    [[nodiscard]] Coins get_win() const { return win_; }
    /// Shows the win once the reels have stopped. True when there is a win or a trigger to present.
    [[nodiscard]] bool writeWin();
    /// Adds to the win, or replaces it. The amount is already in the balance.
    void plus_Win_game(Coins amount, bool add);
    /// The win has been gambled, and cannot be again.
    void win_set_NULL();

private:
    const KorobkaSettings& definition_;
    std::vector<LineWin> lineWins_;
    Coins win_;
};

} // namespace slots
