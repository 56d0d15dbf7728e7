// InterstitialAd: a full-screen video shown on request (every few tapped butterflies), loaded
// once the service is ready and again after every show.
#pragma once

#include <string>

#include "engine/AdService.h"
#include "engine/GameObject.h"

class InterstitialAd : public engine::Component, public engine::AdsLoadListener, public engine::AdsShowListener {
public:
    InterstitialAd() = default;
    InterstitialAd(std::string androidAdUnitId, std::string iOsAdUnitId);

    void Awake() override;

    void LoadAd();
    void ShowAd();

    void OnAdLoaded(std::string adUnitId) override;
    void OnAdFailedToLoad(std::string adUnitId, engine::AdsLoadError error, std::string message) override;
    void OnShowComplete(std::string adUnitId, engine::AdsShowCompletionState state) override;
    void OnShowFailure(std::string adUnitId, engine::AdsShowError error, std::string message) override;

    const std::string& adUnitId() const { return _adUnitId; }

private:
    void Create();

    std::string _androidAdUnitId, _iOsAdUnitId, _adUnitId;
    bool created_ = false;
};
