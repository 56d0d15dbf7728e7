// RewardedAdsButton: a button that offers a reward for watching a video advertisement. It is not
// interactable until its unit has loaded, and pays only for a video watched to the end.
#pragma once

#include <string>

#include "engine/AdService.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "ui/RewardButtonType.h"

class GameData;
class GuiController;
class PiggyBank;
namespace engine {
class Button;
}

class RewardedAdsButton : public engine::Component, public engine::AdsLoadListener, public engine::AdsShowListener {
public:
    GuiController* guiController = nullptr;  // when unset, the controller on "Canvas"
    GameData* _gameData = nullptr;
    RewardButtonType rewardButtonType = RewardButtonType::X02;
    const PiggyBank* piggyBank = nullptr;  // the bank a PiggyBank button opens; unset, one with no limit

    RewardedAdsButton() = default;
    RewardedAdsButton(std::string androidAdUnitId, std::string iOSAdUnitId);
    RewardedAdsButton(std::string androidAdUnitId, std::string iOSAdUnitId, GameData& gameData, RewardButtonType type);

    void Awake() override;
    void OnEnable() override;

    void LoadAd();
    // Requests the five-times offer's ad; the amount is not used.
    virtual void LoadAdX5(double money);
    void LoadDiamonds5();
    // The button's click action once an ad has loaded.
    void ShowAd();
    // Pays this button's reward: on a completed video, and through the ad-free button.
    void GrantReward();

    void OnAdLoaded(std::string adUnitId) override;
    void OnAdFailedToLoad(std::string adUnitId, engine::AdsLoadError error, std::string message) override;
    void OnShowComplete(std::string adUnitId, engine::AdsShowCompletionState state) override;
    void OnShowFailure(std::string adUnitId, engine::AdsShowError error, std::string message) override;

    const std::string& adUnitId() const { return _adUnitId; }
    engine::Button* button() const { return _button.Get(); }

private:
    enum class State { NotReady, Loading, Ready, Showing };
    // What the component does when it is created. A page that starts closed wakes its buttons
    // only when first opened, so an earlier load request runs this first.
    void Create();

    engine::Ref<engine::Button> _button;
    std::string _androidAdUnitId, _iOSAdUnitId, _adUnitId;
    bool created_ = false;
    engine::ScopedConnection click_;  // the button shows the ad once one has loaded
    State state_ = State::NotReady;
};
