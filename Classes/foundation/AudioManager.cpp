/*
 * Turns bare sound names into file paths and hands them to the engine's audio, subject to the
 * player's switches. A request passes its switch first and then the file lookup, and ends quietly
 * if either fails. All switches start off, so initAudioManager has to run before anything is
 * heard. Names preloaded for a machine are also remembered, so that they can be unloaded together
 * later.
 */
#include "foundation/AudioManager.h"

#include "foundation/UserSettings.h"

#include <algorithm>

namespace slots {
namespace {

constexpr std::array kCommonEffects{
    "btn_duble.wav",
    "double_card_touch.wav",
    "double_open.wav",
    "Slots_spin.wav",
    "Slots_spin_2.wav",
    "Slots_baraban_2.wav",
    "Slots_baraban.wav",
    "Lobby_btn_collect_bonus.wav",
    "Slots_line_win1.wav",
    "Slots_line_win2.wav",
    "Slots_line_win3.wav",
    "Slots_line_win4.wav",
    "Slots_line_win_2.wav",
    "Lobby_btn_gift.wav",
    "Lobby_btn_icon.wav",
    "Lobby_btn_levo_pravo.wav",
    "Lobby_btn_status_okno.wav",
    "Lobby_btn_status.wav",
    "Menu_btn_buy.wav",
    "Menu_btn_close_okno.wav",
    "Menu_btn_lobby.wav",
    "okno_bonus_game.wav",
    "okno_free_spin.wav",
    "okno_level_complited.wav",
    "okno_you_completed_bonus_game.wav",
    "wins_5_of_a_kind.wav",
    "wins_big_win.wav",
    "wins_brilian_win.wav",
    "wins_gold_bonus.wav",
    "wins_mega_win.wav",
    "wins_schetchik_viigriha1.wav",
    "Menu_btn_Mega_bonus.wav",
    "Mega_bonus_koleso.wav",
    "Mega_bonus_vipadenie_chisla.wav",
    "pay_table_open.wav",
    "pay_table_btn_back_game.wav",
};
constexpr std::array kCommonMusic{"Lobby_melody.mp3", "PARANOYA_SOUND.mp3"};

/// A packaged sound, or else a downloaded one.
std::optional<std::string> findSound(const std::string& name) {
    // An empty name means no sound, so it is not reported as missing.
    if (name.empty())
        return std::nullopt;
    std::optional<std::string> path = files().find(name);
    // The caller just gets nothing back and skips the sound; the report is the one trace of a
    // wrong name.
    if (!path)
        assets().reportMissing(name);
    return path;
}

void playEffect(const std::string& name, bool loop) {
    if (const auto path = findSound(name))
        audio().playEffect(*path, loop);
}

void loadEffect(const std::string& name) {
    if (const auto path = findSound(name))
        audio().preloadEffect(*path);
}

void loadMusic(const std::string& name) {
    if (const auto path = findSound(name))
        audio().preloadMusic(*path);
}

void unloadEffect(const std::string& name) {
    if (const auto path = findSound(name))
        audio().unloadEffect(*path);
}

// Pays no heed to the switches, so a sound turned on later is already loaded.
void preloadAllEffects() {
    std::ranges::for_each(kCommonEffects, loadEffect);
    std::ranges::for_each(kCommonMusic, loadMusic);
}

} // namespace

// For code that holds no manager. While none exists the call does nothing.
void playSound(const std::string& name) {
    if (auto* manager = SM::returnAudio())
        manager->playSound(name);
}

void AudioManager::initAudioManager() {
    const UserSettings& settings = UserSettings::shared();
    soundsOn_ = settings.getBoolForKey(key::kSounds);
    musicOn_ = settings.getBoolForKey(key::kMusic);
    voiceOn_ = settings.getBoolForKey(key::kVoice);
    preloadAllEffects();
}

// The volume is restored even when sounds are off. The second argument selects the other overload,
// so this does not call itself.
void AudioManager::playSound(const std::string& name) {
    audio().setEffectsVolume(1);
    playSound(name, false);
}

void AudioManager::playSound(const std::string& name, bool loop) {
    if (soundsOn_)
        playEffect(name, loop);
}

void AudioManager::playVoice(const std::string& name) {
    if (voiceOn_)
        playEffect(name, false);
}

void AudioManager::playMusic(const std::string& name, bool loop) {
    if (!musicOn_)
        return;
    if (const auto path = findSound(name))
        audio().playMusic(*path, loop);
}

void AudioManager::stopMusic() {
    audio().stopMusic();
}

void AudioManager::stopEffect() {
    audio().stopEffects();
}

// The name is recorded even if no file is found, and a name preloaded twice is listed twice.
void AudioManager::preloadEffect(const std::string& name) {
    machineSounds_.push_back(name);
    loadEffect(name);
}

void AudioManager::preloadBack(const std::string& name) {
    machineSounds_.push_back(name);
    loadMusic(name);
}

// Common effects stay loaded unless the machine preloaded one under the same name. Clearing the
// list lets the next machine start with its own names alone.
void AudioManager::unloadKorobkaEffect() {
    std::ranges::for_each(machineSounds_, unloadEffect);
    machineSounds_.clear();
}

} // namespace slots
