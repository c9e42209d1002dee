// The table of the risk game in its machine's dress. It shows the step, the offer and the result, and knows no rule.
#pragma once

#include "cabinet/RiskTableStyle.h"

namespace slots {

class RiskTable : public Sprite {
public:
    /// It places and scales itself.
    explicit RiskTable(const RiskTableStyle& style);

    void showStep(int number);
    /// Offers to double `amount`, in place of the last result.
    void takeOrRisk(Coins amount);
    void winPlayer();
    void losePlayer();
    /// A tie.
    void twoChance();

private:
    void createLabels();
    Label& addCaption(std::string text, const RiskTableStyle::Caption& caption);

    void show(const Announcement& announcement);
    void display(const announce::Text& text);
    void display(const announce::Picture& picture);
    void display(const announce::Bubble& bubble);
    void react(const Behaviour& reaction);

    const RiskTableStyle& style_;
    Handle<Node> textHolder_;
    Handle<Label> stepLabel_;
    Handle<Node> bubble_;
};

} // namespace slots
