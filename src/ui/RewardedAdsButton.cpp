/*
 * Takes one ad unit through loading, showing and paying out. LoadAd requests the ad, OnAdLoaded
 * enables the button and ties its click to ShowAd, and OnShowComplete calls GrantReward only for a
 * completed video, then requests the next ad. state_ records how far this has come, and callbacks
 * for another unit do not change it. After a failure or a skipped video the state is NotReady,
 * which is what lets OnEnable ask again.
 */
#include "ui/RewardedAdsButton.h"

#include "core/GameData.h"
#include "core/PiggyBank.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "ui/GuiController.h"
#include "ui/NumberFormatter.h"
#include "ui/RewardDiamondPopUp.h"

RewardedAdsButton::RewardedAdsButton(std::string androidAdUnitId, std::string iOSAdUnitId)
    : _androidAdUnitId(std::move(androidAdUnitId)), _iOSAdUnitId(std::move(iOSAdUnitId)) {}

RewardedAdsButton::RewardedAdsButton(std::string androidAdUnitId, std::string iOSAdUnitId, GameData& gameData, RewardButtonType type)
    : _gameData(&gameData), rewardButtonType(type), _androidAdUnitId(std::move(androidAdUnitId)), _iOSAdUnitId(std::move(iOSAdUnitId)) {}

void RewardedAdsButton::Awake() { Create(); }

void RewardedAdsButton::Create() {
    // Both Awake and LoadAd come here, in either order; the flag keeps a late Awake from disabling
    // a button whose ad has already loaded.
    if (created_) return;
    created_ = true;
    _button = gameObject().GetComponent<engine::Button>();
    if (!_button) engine::Log::Warnf("RewardedAdsButton: {} has no button", gameObject().Path());
    engine::AdService* ads = engine::AdService::Of(scene());
    // Without an advertising service the Android unit is chosen.
    _adUnitId = ads && ads->runningOnIOS ? _iOSAdUnitId : _androidAdUnitId;
    if (engine::Button* b = _button.Get()) b->interactable = false;
}

// An ad that is loading, ready or showing is left alone, so reopening a page does not request it
// again.
void RewardedAdsButton::OnEnable() {
    // A skipped or failed video leaves the button without an ad; nothing else asks again for the
    // panels of a page, so the next time the offer is on screen it loads one.
    if (state_ == State::NotReady && created_) LoadAd();
}

void RewardedAdsButton::LoadAd() {
    Create();
    engine::AdService* ads = engine::AdService::Of(scene());
    if (!ads) {
        engine::Log::Warn("RewardedAdsButton: no advertising service");
        return;
    }
    // A request made while an ad is ready or showing does not turn the state back to Loading.
    if (state_ != State::Ready && state_ != State::Showing) state_ = State::Loading;
    ads->Load(_adUnitId, this);
}

void RewardedAdsButton::LoadAdX5(double /*money*/) { LoadAd(); }

void RewardedAdsButton::LoadDiamonds5() { LoadAd(); }

void RewardedAdsButton::ShowAd() {
    engine::Button* b = _button.Get();
    // Disabled before the video starts, so a second click cannot ask for it twice.
    if (b) b->interactable = false;
    engine::AdService* ads = engine::AdService::Of(scene());
    if (!ads) {
        engine::Log::Warn("RewardedAdsButton: no advertising service");
        state_ = State::NotReady;
        return;
    }
    // Set before the call, so a callback that arrives from inside Show is not overwritten
    // afterwards.
    state_ = State::Showing;
    ads->Show(_adUnitId, this);
}

void RewardedAdsButton::OnAdLoaded(std::string adUnitId) {
    if (adUnitId != _adUnitId) return;
    state_ = State::Ready;
    engine::Button* b = _button.Get();
    if (!b) return;
    // Each further load comes through here too; without the check one click would call ShowAd
    // several times.
    if (!click_.connected()) click_ = b->onClick.Subscribe(this, &RewardedAdsButton::ShowAd);
    b->interactable = true;
}

void RewardedAdsButton::OnAdFailedToLoad(std::string adUnitId, engine::AdsLoadError error, std::string message) {
    engine::Log::Warnf("Error loading Ad Unit {}: {} - {}", adUnitId, engine::ToString(error), message);
    // Only a pending load is given up; a late failure does not undo an ad that is ready or
    // showing.
    if (adUnitId == _adUnitId && state_ == State::Loading) state_ = State::NotReady;
}

void RewardedAdsButton::OnShowComplete(std::string adUnitId, engine::AdsShowCompletionState state) {
    if (adUnitId != _adUnitId) return;
    if (state != engine::AdsShowCompletionState::Completed) {
        // No reward and no new ad: the button waits until the offer is shown again.
        state_ = State::NotReady;
        return;
    }
    engine::Log::Infof("Rewarded ad completed: {}", adUnitId);
    state_ = State::Ready;
    if (engine::Button* b = _button.Get()) b->interactable = true;
    GrantReward();
    LoadAd();
}

void RewardedAdsButton::OnShowFailure(std::string adUnitId, engine::AdsShowError error, std::string message) {
    engine::Log::Warnf("Error showing Ad Unit {}: {} - {}", adUnitId, engine::ToString(error), message);
    if (adUnitId == _adUnitId) state_ = State::NotReady;
}

// The money rewards only open a popup with the amount, so without a controller nothing is offered.
// The diamond rewards are paid into GameData first, and their popup just reports them.
void RewardedAdsButton::GrantReward() {
    if (!_gameData) {
        engine::Log::Warn("RewardedAdsButton: no GameData; no reward");
        return;
    }
    GuiController* gui = guiController ? guiController : GuiController::Find(scene());
    switch (rewardButtonType) {
        case RewardButtonType::X02:
            // Taken now, not when the video began.
            if (gui) gui->ShowRewardPopUp(0.15 * _gameData->Money);
            // With 2000 money at this moment the popup offers 300.
            break;
        case RewardButtonType::X5:
            if (gui) gui->ShowRewardPopUp(5 * _gameData->ofllineEarnedMoney);
            break;
        case RewardButtonType::Diamonds5:
            _gameData->Diamonds += 5;
            _gameData->ProducedDiamondsAllTime += 5;
            if (gui) gui->ShowRewardDiamondPopUp("AdsDiamond5");
            break;
        case RewardButtonType::PiggyBank: {
            // Every purchase drops a diamond in; the video breaks it open.
            const double paid = (piggyBank ? *piggyBank : PiggyBank{}).Open(*_gameData);
            if (!gui) break;
            gui->ShowRewardDiamondPopUp("PiggyBank");
            // The popup names its own packs only; it reports what the bank paid.
            if (engine::GameObject* o = gui->rewardDiamondPopUp.Get()) {
                if (auto* popUp = o->GetComponent<RewardDiamondPopUp>(); popUp && popUp->Money.Get()) {
                    // Must come after the popup is shown: its Init leaves the text alone for
                    // "PiggyBank", so an older number would otherwise remain.
                    popUp->Money->text = NumberFormatter::NumberOnly(paid);
                }
            }
            break;
        }
    }
}
