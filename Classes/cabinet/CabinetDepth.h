// What lies above what inside the cabinet. Nothing clips the reels: the picture and the panels cover them.
#pragma once

namespace slots::cabinet_z {

inline constexpr int kReelField = -12;
inline constexpr int kReels = -11;
inline constexpr int kPicture = -10;
inline constexpr int kOverlays = -7;
inline constexpr int kMessagePanel = 1;
inline constexpr int kLineIndicators = 5;
inline constexpr int kPaylines = 6;
inline constexpr int kBottomPanel = 8;
inline constexpr int kSpinButton = 9;
inline constexpr int kBonusGames = 11;
inline constexpr int kRiskGame = 11;
inline constexpr int kTopPanel = 14;
inline constexpr int kFreeSpinPanel = 14;
inline constexpr int kCelebration = 15;
inline constexpr int kPayTable = 20;

} // namespace slots::cabinet_z
