#include "ui/InterstitialAd.h"

#include "engine/Log.h"
#include "engine/Scene.h"

InterstitialAd::InterstitialAd(std::string androidAdUnitId, std::string iOsAdUnitId)
    : _androidAdUnitId(std::move(androidAdUnitId)), _iOsAdUnitId(std::move(iOsAdUnitId)) {}

void InterstitialAd::Awake() { Create(); }

void InterstitialAd::Create() {
    if (created_) return;
    created_ = true;
    engine::AdService* ads = engine::AdService::Of(scene());
    _adUnitId = ads && ads->runningOnIOS ? _iOsAdUnitId : _androidAdUnitId;
}

void InterstitialAd::LoadAd() {
    Create();
    engine::Log::Infof("Loading Interestial: {}", _adUnitId);
    if (engine::AdService* ads = engine::AdService::Of(scene())) ads->Load(_adUnitId, this);
}

void InterstitialAd::ShowAd() {
    Create();
    engine::Log::Infof("Showing interestial Ad: {}", _adUnitId);
    if (engine::AdService* ads = engine::AdService::Of(scene())) ads->Show(_adUnitId, this);
}

void InterstitialAd::OnAdLoaded(std::string /*adUnitId*/) {}

void InterstitialAd::OnAdFailedToLoad(std::string adUnitId, engine::AdsLoadError error, std::string message) {
    engine::Log::Warnf("Error loading Ad Unit: {} - {} - {}", adUnitId, engine::ToString(error), message);
}

void InterstitialAd::OnShowComplete(std::string /*adUnitId*/, engine::AdsShowCompletionState /*state*/) { LoadAd(); }

void InterstitialAd::OnShowFailure(std::string adUnitId, engine::AdsShowError error, std::string message) {
    engine::Log::Warnf("Error showing Ad Unit {}: {} - {}", adUnitId, engine::ToString(error), message);
    // A failed show has spent the ad (or there was none): ask for the next one, or the game
    // would never show an interstitial again this launch. A failed load is not retried, so this
    // cannot loop; the next request comes with the next show.
    if (error != engine::AdsShowError::AlreadyShowing) LoadAd();
}
