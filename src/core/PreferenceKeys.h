// Every key the game keeps outside the save file, in one register so that writers and readers
// agree on the exact texts.
#pragma once

#include <string>

namespace PreferenceKeys {

// Preference store.
inline constexpr const char* lastTick = "lastTick";                  // text: 100-ns ticks, UTC
inline constexpr const char* ButterflyCounter = "ButterflyCounter";  // whole number
inline constexpr const char* adsRemoved = "adsRemoved";              // whole number, 1 = removed

// The player's settings; a missing key leaves the game as it always was.
inline constexpr const char* soundOn = "soundOn";              // whole number: 0 silent, missing or 1 on
inline constexpr const char* soundVolume = "soundVolume";      // whole number 0..100, missing = 100
inline constexpr const char* language = "language";            // text "en", "de"; missing or "" = the system's
inline constexpr const char* notation = "notation";            // text "idle", "local", "sci", "eng"; missing = "idle"
inline constexpr const char* keyboardHints = "keyboardHints";  // whole number: 0 hidden, missing or 1 shown
// Where the desktop window was when it last closed (screen points, its client area); all four
// or none. windowFullscreen: whole number, 1 = it was fullscreen.
inline constexpr const char* windowX = "windowX";
inline constexpr const char* windowY = "windowY";
inline constexpr const char* windowWidth = "windowWidth";
inline constexpr const char* windowHeight = "windowHeight";
inline constexpr const char* windowFullscreen = "windowFullscreen";
// The statistics chart's recent samples (text, see StatsHistory).
inline constexpr const char* statsHistory = "statsHistory";

// Key-value save package, one pair per rewarded-video panel position.
inline std::string AdsTimer(int position) { return "AdsTimer" + std::to_string(position); }
inline std::string AdsTimerCounter(int position) { return AdsTimer(position) + "Counter"; }

}  // namespace PreferenceKeys
