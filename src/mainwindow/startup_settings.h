// The two settings of the terms-of-use window and the hint window and the values they hold.
#pragma once

// Opens the terms-of-use window at start while it holds kSettingShow.
inline constexpr const char* kTermsSetting = "zdropen";
// Suppresses the hint window while it holds kSettingDismissed.
inline constexpr const char* kHintSetting = "zdrsel";

// Written when a value is missing at start.
inline constexpr int kSettingShow = 333333333;
// Written by the windows' "Non mostrare piu' questa finestra".
inline constexpr int kSettingDismissed = 999999999;
