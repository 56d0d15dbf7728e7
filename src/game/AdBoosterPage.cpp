/*
 * Builds the advertising objects of a scene: an "Ads" root with initializer, interstitial and
 * banner, a card for each configured video panel, and the reward button of the offline pop-up. The
 * three builders return early when the content has ads disabled. The root has to be built first,
 * because the panels and the pop-up button find it by name and register with its initializer;
 * without it a warning is logged and they are built unregistered. Inside a panel, RewardPannelUi
 * is connected to the counter, the lock overlay and both buttons.
 */
#include "game/AdBoosterPage.h"

#include <fmt/format.h>

#include "engine/AdService.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "game/UiBuild.h"
#include "ui/AdsInitializer.h"
#include "ui/BannerAd.h"
#include "ui/InteractableTint.h"
#include "ui/InterstitialAd.h"
#include "ui/OfflinePopUp.h"
#include "ui/RewardPannelUi.h"
#include "ui/RewardedAdsButton.h"

namespace game {

namespace {

using namespace engine;
using namespace ui;

// A rounded button with a white bold label; dimmed while not interactable.
Button& VideoButton(GameObject& o, Color c, const std::string& label, float fontSize) {
    // The corner radius is half the height, capped at 60, so a button 130 high gets 60 and not 65.
    // The height is read here, so the object must be placed before this call.
    auto& img = Fill(o, c, std::min(o.rect()->sizeDelta.y * 0.5f, 60.f));
    auto& b = o.AddComponent<Button>();
    o.AddComponent<InteractableTint>(b, img, c);
    ButtonLabel(o, label, fontSize);
    return b;
}

// Builds one card from its setting and wires it up at the end, once the texts, buttons and overlay
// exist. init may be null; the card is then complete but not registered for its reward.
void BuildPanel(Scene& scene, GameContext& context, GameObject& list, const AdPanelSetting& s, AdsInitializer* init) {
    const AdsSettings& ads = context.content.ads;
    GameObject& panel = Node(list, fmt::format("AdPanel{}", s.Position));
    panel.rect()->sizeDelta = {0, 300};
    Fill(panel, colors::videoCard, 36);

    GameObject& icon = Node(panel, "Icon");
    icon.rect()->Place({0, 0.5f}, {40, 0}, {170, 170}, {0, 0.5f});
    Picture(icon, s.sprite);

    GameObject& title = Node(panel, "TitleTxt");
    // Clear of the video button, which starts 436 units further right.
    title.rect()->Place({0, 0.5f}, {240, -70}, {430, 70}, {0, 0.5f});
    Write(title, Translate(scene, s.title), 38, colors::ink, TextAlign::Left, true);
    GameObject& subtitle = Node(panel, "SubtitleTxt");
    subtitle.rect()->Place({0, 0.5f}, {240, 0}, {430, 80}, {0, 0.5f});
    Write(subtitle, Translate(scene, s.subtitle), 32, colors::inkSoft, TextAlign::Left).wrap = true;
    GameObject& vonBis = Node(panel, "vonBis");
    vonBis.rect()->Place({0, 0.5f}, {240, 80}, {300, 60}, {0, 0.5f});
    // Starts at zero, for example "0/3" for a CountMax of 3. The reference is kept because
    // RewardPannelUi receives this text below.
    Text& vonBisText = Write(vonBis, fmt::format("0/{}", s.CountMax), 40, colors::ink, TextAlign::Left, true);

    GameObject& watch = Node(panel, "VideoButton");
    watch.rect()->Place({1, 0.5f}, {-40, 0}, {260, 130}, {1, 0.5f});
    Button& watchButton = VideoButton(watch, colors::green, Translate(scene, "ads_watch"), 46);
    auto& rewarded = watch.AddComponent<RewardedAdsButton>(ads.rewarded.android, ads.rewarded.iOS);
    rewarded._gameData = &context.gameData;
    rewarded.rewardButtonType = s.reward;

    // With ads removed the panel pays at once, under the same daily limit.
    GameObject& collect = Node(panel, "CollectButton");
    collect.rect()->Place({1, 0.5f}, {-40, 0}, {260, 130}, {1, 0.5f});
    Button& collectButton = VideoButton(collect, colors::honey, Translate(scene, "ads_collect"), 46);
    // It occupies the same rectangle as the watch button, so the two must not be active together;
    // the watch button is the one shown at first.
    collect.SetActive(false);

    // Last, so that it covers the buttons and catches their taps during the lock.
    GameObject& overlay = Node(panel, "LockOverlay");
    overlay.rect()->Stretch();
    Fill(overlay, colors::videoLock, 36);
    GameObject& lockLbl = Node(overlay, "LockTxt");
    lockLbl.rect()->Place({0.5f, 0.5f}, {0, -45}, {800, 60});
    Write(lockLbl, Translate(scene, "ads_locked"), 38, Color::Rgba8(255, 236, 190));
    GameObject& zeit = Node(overlay, "zeit");
    zeit.rect()->Place({0.5f, 0.5f}, {0, 30}, {800, 90});
    Text& zeitText = Write(zeit, "", 72, colors::white, TextAlign::Center, true);
    overlay.SetActive(false);

    // Position and CountMax come straight from the setting. Position has to differ between panels,
    // which the settings reader checks, since it is part of the stored keys.
    auto& limit = panel.AddComponent<RewardPannelUi>();
    limit.Position = s.Position;
    limit.CountMax = s.CountMax;
    limit.vonBis = &vonBisText;
    limit.zeit = &zeitText;
    limit.overlay = overlay.handle();
    limit.Button = &watchButton;
    limit.Button2 = &collectButton;
    // Counted before the video starts: the click that passes the maximum starts the lock.
    watchButton.onClick.Subscribe(&limit, &RewardPannelUi::VideoButtonClick);
    Ref<RewardPannelUi> limitRef(&limit);
    Ref<RewardedAdsButton> rewardedRef(&rewarded);
    // This click does both steps itself, as no video runs: first it counts the use, then it grants
    // the reward. The references are resolved at click time and tested for null before each call.
    collectButton.onClick.Subscribe(&limit, [limitRef, rewardedRef] {
        if (RewardPannelUi* l = limitRef.Get()) l->VideoButtonClick();
        if (RewardedAdsButton* r = rewardedRef.Get()) r->GrantReward();
    });

    if (init) {
        // The first panel with a given reward takes the slot; a second X02 panel still gets its
        // own button but leaves the registration alone. X5 has no case here because
        // AddFiveTimesButton fills that slot.
        if (s.reward == RewardButtonType::X02 && !init->rewardedAdsButton) init->rewardedAdsButton = &rewarded;
        if (s.reward == RewardButtonType::Diamonds5 && !init->rewardedAds_5Diamanten_Button) init->rewardedAds_5Diamanten_Button = &rewarded;
    }
}

}  // namespace

// Relies on the object name "Ads" that BuildAds uses, so the two must change together. Null when
// there is no such object or it lacks the component.
AdsInitializer* FindAdsInitializer(Scene& scene) {
    GameObject* root = scene.Find("Ads");
    return root ? root->GetComponent<AdsInitializer>() : nullptr;
}

// Call it once, before BuildAdBoosterPage and AddFiveTimesButton: each call creates another "Ads"
// object. Null means ads are disabled, and nothing was created.
AdsInitializer* BuildAds(Scene& scene, GameContext& context) {
    const AdsSettings& ads = context.content.ads;
    if (!ads.enabled) return nullptr;
    // The platform may have no ad service. Where it has one, the timing is set before the ad
    // components exist, so it is already in place for their requests.
    if (AdService* service = scene.platform().ads) service->timing = ads.timing;
    GameObject& root = scene.CreateObject("Ads");
    auto& init = root.AddComponent<AdsInitializer>(ads.androidGameId, ads.iOSGameId, ads.testMode);
    auto& interstitial = root.AddChild("InterstitialAd").AddComponent<InterstitialAd>(ads.interstitial.android, ads.interstitial.iOS);
    init.Interstitial_Butterfly = &interstitial;
    auto& banner = root.AddChild("BannerAd").AddComponent<BannerAd>(ads.banner.android, ads.banner.iOS, ads.bannerPosition);
    banner.loadOnStart = ads.showBanner;
    return &init;
}

void BuildAdBoosterPage(Scene& scene, GameContext& context, GameObject& pageContent) {
    const AdsSettings& ads = context.content.ads;
    if (!ads.enabled) {
        Log::Info("AdBoosterPage: no ads in the content; the page stays empty");
        return;
    }
    AdsInitializer* init = FindAdsInitializer(scene);
    if (!init) Log::Warn("AdBoosterPage: no AdsInitializer yet; the panels load their ads when first shown");
    // Panels are added in the order of the content, which also decides which one registers first
    // for a reward.
    for (const AdPanelSetting& s : ads.panels) BuildPanel(scene, context, pageContent, s, init);
}

// Returns null with ads disabled and then leaves popUp.rewButton as it was, so callers must handle
// both.
RewardedAdsButton* AddFiveTimesButton(Scene& scene, GameContext& context, OfflinePopUp& popUp, GameObject& parent) {
    const AdsSettings& ads = context.content.ads;
    if (!ads.enabled) return nullptr;
    GameObject& o = Node(parent, "X5Button");
    o.rect()->Place({0.5f, 1}, {0, -60}, {520, 130}, {0.5f, 1});
    VideoButton(o, colors::honey, Translate(scene, "ads_offline_button"), 46);
    auto& rewarded = o.AddComponent<RewardedAdsButton>(ads.rewarded.android, ads.rewarded.iOS);
    rewarded._gameData = &context.gameData;
    rewarded.rewardButtonType = RewardButtonType::X5;
    popUp.rewButton = &rewarded;
    if (AdsInitializer* init = FindAdsInitializer(scene)) {
        // Unlike the panels, this replaces a button registered earlier: the latest pop-up button
        // wins.
        init->rewardedAds_X5_Button = &rewarded;
    } else {
        Log::Warn("AddFiveTimesButton: no AdsInitializer yet; the button loads its ad when the popup opens");
    }
    return &rewarded;
}

}  // namespace game
