// The cabinet's full-screen celebration of three gems. It starts hidden; the cabinet adds it at z 15.
#pragma once

#include "foundation/Prelude.h"

namespace slots {

class BigWinManager : public Node {
public:
    BigWinManager();

    /// The evaluation has found exactly three gems.
    void raiseGemCelebration() { gemsPending_ = true; }
    /// Whether a celebration is pending.
    [[nodiscard]] bool isEnbledWin() const { return gemsPending_; }

    /// Plays the pending celebration with the player's touches off, then closes.
    void openBigWinManager();
    /// Ends the show and returns to the after-spin sequence.
    void closeBigWinManager();

private:
    bool gemsPending_ = false;
};

} // namespace slots
