/*
 * Starts the ad service when the component awakes and loads the first ads once the service reports
 * that it is ready.
 */
#include "ui/AdsInitializer.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "ui/InterstitialAd.h"
#include "ui/RewardedAdsButton.h"

AdsInitializer::AdsInitializer(std::string androidGameId, std::string iOSGameId, bool testMode)
    : _androidGameId(std::move(androidGameId)), _iOSGameId(std::move(iOSGameId)), _testMode(testMode) {}

void AdsInitializer::Awake() { InitializeAds(); }

void AdsInitializer::InitializeAds() {
    engine::AdService* ads = engine::AdService::Of(scene());
    if (!ads) {
        engine::Log::Warn("AdsInitializer: no advertising service; the game runs without ads");
        return;
    }
    _gameId = ads->runningOnIOS ? _iOSGameId : _androidGameId;
    // Registers this component as the listener, so loading waits for OnInitializationComplete;
    // _gameId must be chosen before the call.
    ads->Initialize(_gameId, _testMode, this);
}

void AdsInitializer::OnInitializationComplete() {
    engine::Log::Info("Ads initialization complete.");
    // Goes over pointers to the refs, and Get is tested for each, so a button that was not wired
    // is skipped and the others still load.
    for (const auto* b : {&rewardedAdsButton, &rewardedAds_X5_Button, &rewardedAds_5Diamanten_Button}) {
        if (RewardedAdsButton* button = b->Get()) button->LoadAd();
    }
    if (InterstitialAd* i = Interstitial_Butterfly.Get()) i->LoadAd();
}

void AdsInitializer::OnInitializationFailed(engine::AdsInitializationError error, std::string message) {
    engine::Log::Warnf("Ads initialization failed: {} - {}", engine::ToString(error), message);
}
