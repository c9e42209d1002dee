/*
 * Lays out the settings at fractions of the window's frame and ties each button to a member
 * function through addCommand. The switches share throwSwitch, which stores the new value and
 * changes the picture; sounds and music then pass it on to the audio manager. The links share
 * leaveFor, which closes the window before it opens the address.
 */
#include "lobby/SettingsPanel.h"

#include "foundation/AudioManager.h"
#include "foundation/ParseManager.h"
#include "foundation/UserSettings.h"
#include "lobby/OknoManager.h"
#include "lobby/WebAddresses.h"

namespace slots {
namespace {

constexpr Vec2 kCentred{0.5f, 0.5f};
constexpr Vec2 kLeftAligned{0, 0.5f};
constexpr Vec2 kRightAligned{1, 0.5f};
constexpr Vec2 kHanging{0.5f, 1};
constexpr float kSeparatorWidth = 600;

ButtonArt switchArt(bool on) {
    if (on)
        return {.normal = "settings_on_btn_normal.png", .pressed = "settings_on_btn_active.png"};
    return {.normal = "settings_off_btn_normal.png", .pressed = "settings_off_btn_active.png"};
}

// The flush writes the choice out at once instead of leaving it to a later save. The caller passes
// the new state, not the old one.
void throwSwitch(Button& button, const char* settingKey, bool on) {
    playSound(kClickSound);
    UserSettings::shared().setBoolForKey(settingKey, on);
    UserSettings::shared().flush();
    setButtonArt(button, switchArt(on));
}

bool notificationsOn() {
    return UserSettings::shared().getBoolForKey(key::kNotifications);
}

// A whole box height up from a centred button's position is half a height above its top edge: for
// a box 80 high at y = 400 the top edge is at 440 and this gives 480. The caption hangs down from
// there.
Vec2 above(const Button& button) {
    return button.position() + Vec2{0, button.box().height};
}

} // namespace

SettingsPanel::SettingsPanel(OknoManager& window, const Rect& frame) : window_(window) {
    const AudioManager& audio = *SM::returnAudio();
    // The handle has to be filled before the caption is added, since above() reads the button's
    // position and box through it.
    sounds_ = addCommand(frame.at(0.2f, 0.78f), kCentred, switchArt(audio.soundsOn()), &SettingsPanel::settingSounds);
    addCaption(above(*sounds_), kHanging, "Sounds");
    music_ = addCommand(frame.at(0.8f, 0.78f), kCentred, switchArt(audio.musicOn()), &SettingsPanel::settingMusic);
    addCaption(above(*music_), kHanging, "Music");

    notifications_ =
        addCommand(frame.at(0.8f, 0.61f), kCentred, switchArt(notificationsOn()), &SettingsPanel::settingNotifications);
    addCaption(frame.at(0.1f, 0.61f), kLeftAligned, "Allow notifications");

    addCommand(frame.at(0.8f, 0.445f), kCentred,
               {.normal = "settings_RateBT_Normal.png", .pressed = "settings_RateBT_Active.png"},
               &SettingsPanel::settingRate);
    addCaption(frame.at(0.1f, 0.445f), kLeftAligned, "Rate the game");

    for (const float up : {0.7f, 0.53f, 0.36f}) {
        auto& separator =
            add<NineSlice>({.at = frame.at(0.5f, up), .scale = uiScale()}, "Okno_Razdel.png", Vec2{}, Vec2{1, 1});
        // The width is fixed and the height is the picture's own. With no picture there is no
        // height to take, so the size is left alone.
        if (const auto& picture = separator.frame())
            separator.setSize({kSeparatorWidth, picture->size.y});
    }

    addCommand(frame.at(0.09f, 0.15f), kLeftAligned, {.normal = "settings_Rewards.png"},
               &SettingsPanel::settingURLConditionsForReceivingRewards);
    addCommand(frame.at(0.09f, 0.08f), kLeftAligned, {.normal = "settings_privacy.png"},
               &SettingsPanel::settingURLConfidentialyPolicy);
    addCommand(frame.at(0.91f, 0.15f), kRightAligned, {.normal = "settings_Terms.png"},
               &SettingsPanel::settingURLTermsOfUse);
}

// The button's callback holds a plain pointer to this panel, so the button must not outlive it.
Button& SettingsPanel::addCommand(Vec2 at, Vec2 anchor, const ButtonArt& art, Command command) {
    return window_.addModalButton(*this, {.at = at, .anchor = anchor, .scale = uiScale()}, art,
                                  [this, command] { (this->*command)(); });
}

void SettingsPanel::addCaption(Vec2 at, Vec2 anchor, const char* text) {
    add<Label>({.at = at, .anchor = anchor, .scale = uiScale() / 1.5f}, text, font::kPanel);
}

// The audio manager's state decides which way the switch goes, and the same new value reaches the
// store, the picture and the manager, so the three stay in step. Switching off also stops the
// effect.
void SettingsPanel::settingSounds() {
    AudioManager& audio = *SM::returnAudio();
    const bool on = !audio.soundsOn();
    throwSwitch(*sounds_, key::kSounds, on);
    audio.setSoundsOn(on);
    if (!on)
        audio.stopEffect();
}

void SettingsPanel::settingMusic() {
    AudioManager& audio = *SM::returnAudio();
    const bool on = !audio.musicOn();
    throwSwitch(*music_, key::kMusic, on);
    audio.setMusicOn(on);
    if (!on)
        audio.stopMusic();
}

// The stored setting is the only record of this switch. PushLocal reads it at each call, so a
// change counts from the next notification on.
void SettingsPanel::settingNotifications() {
    throwSwitch(*notifications_, key::kNotifications, !notificationsOn());
}

void SettingsPanel::settingRate() {
    SM::returnParse()->setRate();
    leaveFor(web_address::kStorePage);
}

void SettingsPanel::settingURLConditionsForReceivingRewards() {
    leaveFor(web_address::kContacts);
}

void SettingsPanel::settingURLConfidentialyPolicy() {
    leaveFor(web_address::kPrivacyPolicy);
}

void SettingsPanel::settingURLTermsOfUse() {
    leaveFor(web_address::kTermsOfUse);
}

// The panel is a child of the window being closed, so nothing after closeOkno may touch a member;
// the address is a parameter for that reason.
void SettingsPanel::leaveFor(const char* address) {
    window_.closeOkno();
    SM::returnParse()->openURL_f(address);
}

} // namespace slots
