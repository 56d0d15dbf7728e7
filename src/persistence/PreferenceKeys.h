// Every key the game keeps outside the save file, in one register so that writers and readers
// agree on the exact texts.
#pragma once

#include <string>

namespace PreferenceKeys {

// Preference store.
inline constexpr const char* lastTick = "lastTick";                  // text: 100-ns ticks, UTC
inline constexpr const char* ButterflyCounter = "ButterflyCounter";  // whole number
inline constexpr const char* adsRemoved = "adsRemoved";              // whole number, 1 = removed

// Key-value save package, one pair per rewarded-video panel position.
inline std::string AdsTimer(int position) { return "AdsTimer" + std::to_string(position); }
inline std::string AdsTimerCounter(int position) { return AdsTimer(position) + "Counter"; }

}  // namespace PreferenceKeys
