// AdsInitializer: starts the advertising service once per launch and, when it is ready,
// preloads the rewarded buttons and the butterfly interstitial.
#pragma once

#include <string>

#include "engine/AdService.h"
#include "engine/GameObject.h"

class RewardedAdsButton;
class InterstitialAd;

class AdsInitializer : public engine::Component, public engine::AdsInitializationListener {
public:
    AdsInitializer(std::string androidGameId, std::string iOSGameId, bool testMode = true);

    // Wired by the scene assembly; any of them may be missing.
    engine::Ref<RewardedAdsButton> rewardedAdsButton;
    engine::Ref<RewardedAdsButton> rewardedAds_X5_Button;
    engine::Ref<RewardedAdsButton> rewardedAds_5Diamanten_Button;
    engine::Ref<InterstitialAd> Interstitial_Butterfly;

    void Awake() override;

    void InitializeAds();
    void OnInitializationComplete() override;
    // Logged only: no component retries, the launch goes on without ads.
    void OnInitializationFailed(engine::AdsInitializationError error, std::string message) override;

    const std::string& gameId() const { return _gameId; }

private:
    std::string _androidGameId;
    std::string _iOSGameId;
    bool _testMode = true;
    std::string _gameId;
};
