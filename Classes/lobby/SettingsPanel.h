// The content of the settings window: three switches, which are saved at once, and the links to the store and to the
// support site.
#pragma once

#include "foundation/Buttons.h"

namespace slots {

class OknoManager;

class SettingsPanel : public Node {
public:
    /// `window` is to be its parent.
    SettingsPanel(OknoManager& window, const Rect& frame);

private:
    using Command = void (SettingsPanel::*)();

    Button& addCommand(Vec2 at, Vec2 anchor, const ButtonArt& art, Command command);
    void addCaption(Vec2 at, Vec2 anchor, const char* text);

    void settingSounds();
    void settingMusic();
    void settingNotifications();
    void settingRate();
    void settingURLConditionsForReceivingRewards();
    void settingURLConfidentialyPolicy();
    void settingURLTermsOfUse();
    void leaveFor(const char* address);

    OknoManager& window_;
    Handle<Button> sounds_;
    Handle<Button> music_;
    Handle<Button> notifications_;
};

} // namespace slots
