// The panel along the bottom edge: the total bet, the lines, the bet and the win, each above the buttons that act on
// it. It lays itself out in window coordinates, so its owner adds it at the origin and only chooses its z-order.
#pragma once

#include "foundation/Buttons.h"

#include <vector>

namespace slots {

class BottomPanel : public Node {
public:
    struct Actions {
        Callback maxLines;
        Callback fewerLines;
        Callback moreLines;
        Callback lowerBet;
        Callback higherBet;
        Callback risk;
    };

    /// The cabinet's panel. It leaves room for the spin button.
    explicit BottomPanel(Actions actions);
    /// The risk game's copy: its buttons are mere pictures, and a take button stands in the spin button's place.
    explicit BottomPanel(Callback onTake);

    /// Where the spin button or the take button stands.
    [[nodiscard]] static Placement mainButtonPlace();

    void showLines(int lines);
    void showBet(Coins bet);
    void showTotalBet(Coins totalBet);
    void showWin(Coins win);

    void setEnabled(bool enabled);

private:
    /// A number on a captioned plate. It shrinks rather than overflow.
    struct Readout {
        Handle<Label> label;
        float room = 0;

        void show(Coins value) const;
    };

    Readout addReadout(std::string_view frame, float captionWidth, float centre);
    /// Without an action the button is a mere picture, and lets touches pass.
    Button& addBareButton(const Placement& placement, Callback onTap);
    Button& addPanelButton(const Placement& placement, Callback onTap, const ButtonArt& art);
    Button& addRiskButton(Vec2 corner, Callback onTap);
    void addStepButtons(float centre, float room, Callback onMinus, Callback onPlus);
    void addStepButton(const Placement& placement, float width, std::string_view sign, Callback onTap);

    Readout lines_;
    Readout bet_;
    Readout totalBet_;
    Readout win_;
    std::vector<Handle<Button>> buttons_;
};

} // namespace slots
