// Assembly of the advertising parts: the service's initializer with the interstitial and banner,
// the rewarded-video panels of the ad booster page, and the five-times button of the offline
// popup. All identifiers and limits come from the content's "ads" section.
#pragma once

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/GameContext.h"
#include "game/screens/Binder.h"

class AdsInitializer;
class OfflinePopUp;
class RewardedAdsButton;

namespace game {

// A root "Ads" with the AdsInitializer, the butterfly interstitial ("InterstitialAd") and the
// banner ("BannerAd"); applies the content's timing to the scene's service. Call it before
// the page and the popup are built so that they can hand it their buttons to preload, and
// before the scene begins (the service starts when the initializer wakes). nullptr when the
// content has no ads section.
AdsInitializer* BuildAds(engine::Scene& scene, GameContext& context);

// Fills the ad booster page's list (`pageContent`, a vertical layout) with one limited video
// panel per content entry: money, five times the offline earnings, five diamonds. With
// `wiring`, every field bound is remembered there.
void BuildAdBoosterPage(engine::Scene& scene, GameContext& context, engine::GameObject& pageContent, ui::Wiring* wiring = nullptr);

// Adds the five-times video button under `parent` (inside the offline popup's panel), sets it as
// the popup's rewButton and hands it to the initializer. Placed at the bottom centre of
// `parent`, 520 x 130; move it with its RectTransform. nullptr without ads in the content.
RewardedAdsButton* AddFiveTimesButton(engine::Scene& scene, GameContext& context, OfflinePopUp& popUp, engine::GameObject& parent);

// The scene's initializer (on the active "Ads" root), or nullptr.
AdsInitializer* FindAdsInitializer(engine::Scene& scene);

}  // namespace game
