// BannerAd: a strip advertisement anchored to an edge of the screen, shown once it has loaded.
#pragma once

#include <string>

#include "engine/AdService.h"
#include "engine/GameObject.h"

class BannerAd : public engine::Component, public engine::BannerListener {
public:
    BannerAd() = default;
    BannerAd(std::string androidAdUnitId, std::string iOSAdUnitId,
             engine::BannerPosition bannerPosition = engine::BannerPosition::BottomCenter);

    // Load on the first frame; off when the scene only wants the banner on request.
    bool loadOnStart = true;

    void Start() override;

    void LoadBanner();
    void ShowBannerAd();
    // Hides the banner and keeps it for a later show.
    void HideBannerAd();

    void OnBannerLoaded() override;
    void OnBannerError(std::string message) override;

    const std::string& adUnitId() const { return _adUnitId; }

private:
    engine::BannerPosition _bannerPosition = engine::BannerPosition::BottomCenter;
    std::string _androidAdUnitId, _iOSAdUnitId, _adUnitId;
};
