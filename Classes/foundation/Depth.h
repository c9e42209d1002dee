// What lies above what: the z-orders of the root layer's children, and the order in which touches are served.
#pragma once

namespace slots {

namespace root_z {
inline constexpr int kScreen = 0; // The lobby or the cabinet.
inline constexpr int kPromo = 40;
inline constexpr int kWheel = 46;
inline constexpr int kWindow = 50;
inline constexpr int kOverlay = 60;
inline constexpr int kMessage = 62;
} // namespace root_z

/// Lower numbers are served first.
namespace touch_priority {
inline constexpr int kLoadingScreen = -10000;
inline constexpr int kMessageButtons = -10000;
inline constexpr int kMessage = -9000;
inline constexpr int kWaitSpinner = -3000;
inline constexpr int kWindowButtons = -2200;
inline constexpr int kPayTableButtons = -2100;
inline constexpr int kWindow = -2000;
inline constexpr int kStatusScreen = -1500;
inline constexpr int kPromo = -1500;
inline constexpr int kRiskGame = -1500;
inline constexpr int kBonusGame = -500;
inline constexpr int kSpinButton = -129;
inline constexpr int kStoreButton = -1;
inline constexpr int kCarousel = 100;
} // namespace touch_priority

} // namespace slots
