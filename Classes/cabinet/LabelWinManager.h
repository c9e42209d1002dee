// The message panel in the cabinet's art. It shows one message at a time: an invitation, a hint, a line's prize, the
// offer to gamble or machine 3's keys. It places and scales itself; the cabinet adds it at z 1.
#pragma once

#include "cabinet/MessagePanelStyle.h"
#include "resources/PropertyList.h"

namespace slots {

class LabelWinManager : public Node {
public:
    /// `settings` is the machine's dictionary.
    LabelWinManager(int machine, const Dictionary& settings);

    /// The idle invitation.
    void notGame();
    /// A random hint about one of the machine's special symbols.
    void spinsGame();
    /// `line` counts from 1.
    void winLine(int line, Coins prize, int length, int symbol);
    void takeOrRisk();
    /// Empties the panel for the risk game.
    void visibleDouble();
    /// A second-bonus trigger: machine 3 shows its keys, machines 11 and 15 empty the panel.
    void bonusSpecial();

private:
    Label& addText(std::string text, Vec2 at, TextStyle style);
    void addSymbol(int symbol, Spot spot);
    void showKeyProgress();

    int machine_;
    const MessagePanelStyle& style_;
    Dictionary symbolFrames_;
};

} // namespace slots
