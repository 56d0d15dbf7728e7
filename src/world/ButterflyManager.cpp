/*
 * Counts butterfly kills towards an interstitial and keeps the count in the preferences, from
 * which Start takes it up again. When the game is free of ads, AddClick returns before counting
 * and the count stands still.
 */
#include "world/ButterflyManager.h"

#include "core/GameData.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "core/PreferenceKeys.h"
#include "ui/InterstitialAd.h"
#include "world/Butterfly.h"

void ButterflyManager::OnEnable() {
    connections_ += Butterfly::OnButterflyKillE.Subscribe(this, &ButterflyManager::AddClick);
}

void ButterflyManager::OnDisable() { connections_.Clear(); }

void ButterflyManager::Start() {
    const engine::Preferences* prefs = scene().platform().prefs;
    Counter = prefs && prefs->HasKey(PreferenceKeys::ButterflyCounter) ? prefs->GetInt(PreferenceKeys::ButterflyCounter) : 0;
}

void ButterflyManager::OnApplicationQuit() { Store(); }

void ButterflyManager::Store() {
    if (engine::Preferences* prefs = scene().platform().prefs) prefs->SetInt(PreferenceKeys::ButterflyCounter, Counter);
}

void ButterflyManager::AddClick() {
    if (_gameData && _gameData->isAdsFree) return;
    // With CounterMax 10, a count of 8 becomes 9 and returns; 9 becomes 10 and falls through to
    // the reset and the ad.
    if (Counter < CounterMax) {
        Counter += 1;
        Store();
        if (Counter < CounterMax) return;
    }
    // Also a stored count already past a lowered CounterMax: the next butterfly shows the ad.
    Counter = 0;
    // Stored before the ad is tried, so a missing interstitial still uses up the round.
    Store();
    if (InterstitialAd* ad = interstitialAd.Get()) {
        ad->ShowAd();
    } else {
        engine::Log::Warn("ButterflyManager: no interstitial to show");
    }
}
