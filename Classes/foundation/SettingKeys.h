// The keys of the settings store. Stored files and the server's configuration rely on their exact spelling.
#pragma once

#include <string>
#include <string_view>

namespace slots {

namespace key {
// Switches.
inline constexpr const char* kMusic = "music_settings";
inline constexpr const char* kSounds = "sounds_settings";
inline constexpr const char* kVoice = "voice_settings";
inline constexpr const char* kNotifications = "notification_settings";

// Starts, the lobby and its banner.
inline constexpr const char* kStartCount = "count_start_game";
inline constexpr const char* kReloadGame = "reload_game";
inline constexpr const char* kLobbyPage = "pos_x_scroll_menu";
inline constexpr const char* kBannerMinimumStarts = "chartboost_banner";
inline constexpr const char* kBannerAllowed = "chartboost_banner_bool";
inline constexpr const char* kJackpot = "jackpot_sum";
inline constexpr const char* kPreviousDays = "prev_days";
inline constexpr const char* kPreviousHours = "prev_hours";
inline constexpr const char* kPreviousMinutes = "prev_mins";

// The lobby and economy tables.
inline constexpr const char* kPlaceCount = "ALL_set_kol";
inline constexpr const char* kPlaceMachines = "ALL_set_number";
inline constexpr const char* kPlaceLevels = "ALL_set_level";
inline constexpr const char* kAdverts = "ALL_reklama";
inline constexpr const char* kBetLadder = "ALL_stavka_array";
inline constexpr const char* kSchedule = "ALL_set_balance";
inline constexpr const char* kProducts = "ALL_inAppSettings";
inline constexpr const char* kPrices = "ALL_inAppSettingsPrice";
inline constexpr const char* kShopProducts = "SHOP_inap";
inline constexpr const char* kShopBonuses = "SHOP_free";

// The player.
inline constexpr const char* kUserId = "USER_ID";
inline constexpr const char* kUserData = "USER_DATA";
inline constexpr const char* kStatusPoints = "USER_Status";
inline constexpr const char* kRated = "USER_Rate";
inline constexpr const char* kSocialRewardPending = "USER_FB_connect";
inline constexpr const char* kSchedulePosition = "USER_SETTING";
inline constexpr const char* kHasBought = "inApp_bool";
inline constexpr const char* kToolCollections = "TORVELLE_BONUS1_SETTINGS";
inline constexpr const char* kSuperKeyProgress = "TORVELLE_BONUS2_SETTINGS";
/// The host's credits that wait for the player to be loaded, a line each.
inline constexpr const char* kHeldCredits = "held_credits";
/// The lines of that list that the game could not read, kept as they were and never tried again.
inline constexpr const char* kHeldCreditsUnread = "held_credits_unread";
} // namespace key

/// The names from which `korobkaKey` makes a machine's keys.
namespace machine_key {
inline constexpr const char* kColumns = "stolbci_setting";
inline constexpr const char* kRows = "stroki_setting";
inline constexpr const char* kLineCount = "kol_vo_line";
inline constexpr const char* kLines = "set_line_all";
inline constexpr const char* kBetCount = "stavka_number";
inline constexpr const char* kBets = "stavka_array";
inline constexpr const char* kSymbolCount = "kol_vo_symbol";
inline constexpr const char* kMinimumRuns = "win_set_symbol_array";
inline constexpr const char* kPayTable = "symbol_win_array";
inline constexpr const char* kScatterAwards = "setting_array_scatter";

/// The strip of a reel (0 to 4) in a set (0 or 1).
[[nodiscard]] inline std::string strip(int set, int reel) {
    return "setting_rnd_s" + std::to_string(set + 1) + "_" + std::to_string(reel + 1);
}
/// The parameters of a bonus game that 3, 4 or 5 symbols started.
[[nodiscard]] inline std::string bonusList(int symbols) {
    return "BonusGame" + std::to_string(symbols) + "Symbol";
}
} // namespace machine_key

/// The key under which a machine ("korobka", a box) stores one of its settings.
[[nodiscard]] inline std::string korobkaKey(int machine, std::string_view name) {
    return "k" + std::to_string(machine) + "_" + std::string(name);
}

} // namespace slots
