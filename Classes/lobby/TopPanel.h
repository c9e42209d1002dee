// The bar along the top of the lobby and of a cabinet: the balance with its buy button, the level and the experience.
// It lays itself out in window coordinates, so its owner adds it at the origin and only chooses its z-order.
#pragma once

#include "foundation/Buttons.h"

#include <vector>

namespace slots {

class TopPanel : public Node {
public:
    enum class Form { Lobby, Cabinet };

    TopPanel(Form form, Callback onBuy);

    /// A further button on the bar, at this fraction of the window's width. It widens with the window; in the lobby
    /// its caption keeps its proportions, in a cabinet the caption widens with it.
    Button& addBarButton(float across, const ButtonArt& art, Callback onTap);
    /// The settings button at the right end.
    Button& addSettingsButton(Callback onTap);
    /// Switches the buy button and every added one.
    void setEnabled(bool enabled);

    void showBalance(Coins balance);
    void showLevel(int level);
    /// The experience label as a percentage; the bar is left as it is.
    void showExperience(Coins experience, Coins requirement);
    /// The experience label as "experience/requirement".
    void showExperienceCount(Coins experience, Coins requirement);

    /// Sets the bar at once, in place of a running move.
    void fillBar(Coins experience, Coins requirement);
    void emptyBar();
    /// After a short delay, slides the bar there in 20 frames. A new move replaces a running one.
    void moveBar(Coins experience, Coins requirement);

private:
    void addFiller(float from, float to, int z);
    void setBarAnchor(float across);

    Form form_;
    Handle<Sprite> bar_;
    Handle<Label> balance_;
    Handle<Label> level_;
    Handle<Label> experience_;
    std::vector<Handle<Button>> buttons_;
};

} // namespace slots
