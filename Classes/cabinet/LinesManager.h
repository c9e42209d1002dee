// Draws the paylines over the reel window, and presents a spin's winning lines and triggers one after another.
// What was paid and triggered is read from PodshetWin and GameManager. The cabinet adds it at z 6.
#pragma once

#include "foundation/Prelude.h"
#include "resources/PropertyList.h"

#include <vector>

namespace slots {

class LinesManager : public Node {
public:
    /// `settings` is the machine's dictionary. Every drawing starts hidden.
    LinesManager(int machine, const Dictionary& settings, int lineCount);

    /// Shows the first `count` lines in full, and hides the rest.
    void setLines(int count);
    /// Cancels the presentation and clears the reel window for a new spin or stake.
    void stopStartVisibleLine();
    /// The same, but the indicators and the short marks stay as they are.
    void stopCangeVisibleLine();
    /// Shows the short marks of the active lines.
    void visibleSmallLineNoWin();

    /// "Display the lines": runs the presentation, which ends by calling `SlotsGame::stopGameEffect`.
    void otobLines();
    /// Animates once more the cells that the last presentation animated.
    void animSymbolCorvindal();

private:
    struct Payline {
        Handle<Node> full;
        Handle<Node> shortMarks;
    };

    /// Builds both drawings of every line.
    void initLinesManager(const Dictionary& geometry, int lineCount);
    void showInFull(int count);
    void showShortMarks(int count);
    void showWinningLine(std::size_t index);
    void animateWinningCells();
    void showTriggers();

    int machine_;
    std::vector<Payline> lines_;
};

} // namespace slots
