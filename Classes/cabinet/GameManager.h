// Holds the outcome of the current spin and decides what it means before any reel moves. It also owns the number of
// active lines.
#pragma once

#include "cabinet/SpinRules.h"
#include "foundation/Prelude.h"

namespace slots {

class RandomSymbol;

class GameManager : public Node {
public:
    /// As a step of `set_line_kol`, selects every line.
    static constexpr int kAllLines = 777;

    GameManager(int machine, const KorobkaSettings& definition, RandomSymbol& generator);

    /// Draws the grid and evaluates it. On return the win is in the balance.
    void startGame();

    /// Sets the count ("kol") of active lines, or steps it by `value`, wrapping at both ends.
    void set_line_kol(int value, bool absolute);
    void cancelChangeLine();

    [[nodiscard]] int lineCount() const;
    [[nodiscard]] int activeLines() const { return activeLines_; }
    /// The row in which a line crosses a reel. All three count from 0.
    [[nodiscard]] int rowOfLine(int line, int reel) const;

    [[nodiscard]] const SymbolGrid& grid() const { return grid_; }
    [[nodiscard]] const SymbolCounts& counts() const { return counts_; }
    [[nodiscard]] const Triggers& triggers() const { return triggers_; }
    /// Whether this very cell is highlighted: a scatter, or part of a bonus trigger.
    [[nodiscard]] bool isMarked(int reel, int row) const;
    void clearBonusTrigger() { triggers_.bonus = false; }
    void clearSecondBonusTrigger() { triggers_.secondBonus = false; }

    /// The free spins still owed. During a series the count includes the one being played.
    [[nodiscard]] int freeGames() const { return freeGames_; }
    void setFreeGames(int count) { freeGames_ = count; }

private:
    /// "Check the lines".
    void proverkaLine();

    int machine_;
    const KorobkaSettings& definition_;
    RandomSymbol& generator_;
    int activeLines_;
    int freeGames_ = 0;
    SymbolGrid grid_{};
    SymbolCounts counts_;
    Triggers triggers_;
};

} // namespace slots
