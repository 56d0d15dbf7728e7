/*
 * Picks one ad unit id for the platform at start and passes load, show and hide requests to the
 * scene's ad service. A finished load leads straight to showing, through OnBannerLoaded. Without
 * an ad service the requests are silently dropped.
 */
#include "ui/BannerAd.h"

#include "engine/Log.h"
#include "engine/Scene.h"

BannerAd::BannerAd(std::string androidAdUnitId, std::string iOSAdUnitId, engine::BannerPosition bannerPosition)
    : _bannerPosition(bannerPosition), _androidAdUnitId(std::move(androidAdUnitId)), _iOSAdUnitId(std::move(iOSAdUnitId)) {}

void BannerAd::Start() {
    engine::AdService* ads = engine::AdService::Of(scene());
    // Without an ad service this falls back to the Android id.
    _adUnitId = ads && ads->runningOnIOS ? _iOSAdUnitId : _androidAdUnitId;
    if (ads) ads->SetBannerPosition(_bannerPosition);
    // Comes last because the load sends the id chosen above.
    if (loadOnStart) LoadBanner();
}

void BannerAd::LoadBanner() {
    if (engine::AdService* ads = engine::AdService::Of(scene())) ads->LoadBanner(_adUnitId, this);
}

void BannerAd::ShowBannerAd() {
    if (engine::AdService* ads = engine::AdService::Of(scene())) ads->ShowBanner(_adUnitId, this);
}

void BannerAd::HideBannerAd() {
    if (engine::AdService* ads = engine::AdService::Of(scene())) ads->HideBanner();
}

void BannerAd::OnBannerLoaded() {
    engine::Log::Info("Banner loaded");
    ShowBannerAd();
}

void BannerAd::OnBannerError(std::string message) { engine::Log::Warnf("Banner Error: {}", message); }
