/*
 * Builds the game's advertising objects from the content's settings: the root "Ads", the panels
 * with a limited reward button, and the five-times button of a popup. BuildAds comes first,
 * because the page and popup builders look its AdsInitializer up by name and put their buttons
 * into its fields; without it they log a warning and carry on. Inside a panel, RewardPannelUi
 * takes the clicks and holds the lock overlay, while RewardedAdsButton carries the reward. With
 * ads disabled in the content, each builder returns before it creates anything.
 */
#include "game/screens/AdBoosterPage.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/AdService.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "game/screens/AdVideoClip.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/ScreenFrame.h"
#include "game/screens/UiBuild.h"
#include "ui/AdsInitializer.h"
#include "ui/BannerAd.h"
#include "ui/InterstitialAd.h"
#include "ui/OfflinePopUp.h"
#include "ui/RewardPannelUi.h"
#include "ui/RewardedAdsButton.h"

namespace game {

namespace {

using namespace engine;
using namespace ui;

constexpr float kPanelHeight = 300;

// A video button: a rounded plate with a white bold label, dimmed while it has no ad to show.
ButtonLook VideoLook(Color c, std::string label) {
    return {.plate = c, .maxRadius = 60, .label = std::move(label), .fontSize = 46, .dimWhenLocked = true};
}

// The setting `s` may be a local of the caller, as the piggy bank's is, so nothing that outlives
// this call may keep a reference to it; the click handler captures only the two Refs. `init` and
// `wiring` may both be null.
void BuildPanel(GameContext& context, GameObject& list, const AdPanelSetting& s, AdsInitializer* init, Wiring* wiring) {
    const AdsSettings& ads = context.content.ads;
    // The list lays the panel out across its width.
    const Area card{0, 0, Inside(list).w, kPanelHeight};
    GameObject& panel = ListRow(list, fmt::format("AdPanel{}", s.Position), kPanelHeight);
    Fill(panel, colors::videoCard, 36);
    auto& limit = panel.AddComponent<RewardPannelUi>();
    limit.Position = s.Position;
    limit.CountMax = s.CountMax;
    Binder bind(limit, wiring);

    // The picture, the texts beside it, and the video button at the right end.
    Row across(card.Inset(40, 0, 40, 0), 30);
    // Widths add up to 170 + 30 + 430 + 30 + 260 = 920, and the insets of 40 on both sides make
    // 1000. Widening one piece takes room from the others.
    Icon(panel, "Icon", s.sprite, across.Next(170).Centre({170, 170}));
    Stack lines(across.Next(430).Inset(0, 45, 0, 0));
    const Area buttonAt = across.Last(260).Centre({260, 130});
    Label(panel, "TitleTxt", lines.Next(70), s.title, {.size = 38, .align = TextAlign::Left, .bold = true});
    Label(panel, "SubtitleTxt", lines.Next(70), s.subtitle, {.size = 30, .color = colors::inkSoft, .align = TextAlign::Left, .wrap = true});
    // A CountMax of 3 shows "0/3" until the limit writes its own count. The text is a value, not a
    // term to translate.
    bind.Bind(limit.vonBis, panel, "vonBis", lines.Skip(15).Next(60).Inset(0, 0, 130, 0), fmt::format("0/{}", s.CountMax),
              {.size = 40, .align = TextAlign::Left, .bold = true, .term = false});

    // The buttons keep the names the scripts know them by.
    GameObject& watch = Box(panel, "VideoButton", buttonAt);
    Button& watchButton = MakeButton(watch, VideoLook(colors::green, "ads_watch"));
    // The panels share the same rewarded ad ids; what differs between them is the reward passed
    // here.
    auto& rewarded = watch.AddComponent<RewardedAdsButton>(ads.rewarded.android, ads.rewarded.iOS, context.gameData, s.reward);
    // Points into the context's content, which therefore has to outlive the button.
    rewarded.piggyBank = &context.content.piggyBank;

    // With ads removed the panel pays at once, under the same daily limit.
    GameObject& collect = Box(panel, "CollectButton", buttonAt);
    Button& collectButton = MakeButton(collect, VideoLook(colors::honey, "ads_collect"));
    // Both buttons occupy the same area, so only one of them should be active at a time; the panel
    // starts with the video button.
    collect.SetActive(false);

    // Last, so that it covers the buttons and catches their taps during the lock.
    GameObject& overlay = Box(panel, "LockOverlay", card);
    Fill(overlay, colors::videoLock, 36);
    Stack lock(card.Centre({800, card.h}).Inset(0, 75, 0, 0));
    Label(overlay, "LockTxt", lock.Next(60), "ads_locked", {.size = 38, .color = Color::Rgba8(255, 236, 190)});
    bind.Bind(limit.zeit, overlay, "zeit", lock.Next(90), "", {.size = 72, .color = colors::white, .bold = true, .term = false});
    overlay.SetActive(false);

    limit.overlay = overlay.handle();
    limit.Button = &watchButton;
    limit.Button2 = &collectButton;
    // Counted before the video starts: the click that passes the maximum starts the lock.
    limit.Hold(watchButton.onClick.Subscribe(&limit, &RewardPannelUi::VideoButtonClick));
    // Refs rather than plain pointers, so the handler can test whether each component still exists
    // when the click comes.
    Ref<RewardPannelUi> limitRef(&limit);
    Ref<RewardedAdsButton> rewardedRef(&rewarded);
    // Counts first and pays second. Nothing returned by the count is consulted, so the click that
    // starts the lock still goes on to GrantReward.
    limit.Hold(collectButton.onClick.Subscribe(&limit, [limitRef, rewardedRef] {
        if (RewardPannelUi* l = limitRef.Get()) l->VideoButtonClick();
        if (RewardedAdsButton* r = rewardedRef.Get()) r->GrantReward();
    }));

    if (init) {
        // The first panel with a given reward keeps the field; a later duplicate does not replace
        // it. Panels with other rewards, such as the piggy bank, are not handed over here.
        if (s.reward == RewardButtonType::X02 && !init->rewardedAdsButton) init->rewardedAdsButton = &rewarded;
        if (s.reward == RewardButtonType::Diamonds5 && !init->rewardedAds_5Diamanten_Button) init->rewardedAds_5Diamanten_Button = &rewarded;
    }
}

}  // namespace

AdsInitializer* FindAdsInitializer(Scene& scene) {
    GameObject* root = scene.Find("Ads");
    return root ? root->GetComponent<AdsInitializer>() : nullptr;
}

AdsInitializer* BuildAds(Scene& scene, GameContext& context) {
    const AdsSettings& ads = context.content.ads;
    if (!ads.enabled) return nullptr;
    // A platform without an ad service still gets the objects below; only the timing and the clip
    // are skipped.
    if (AdService* service = scene.platform().ads) {
        service->timing = ads.timing;
        service->clip = BuildAdVideoClip;
    }
    GameObject& root = scene.CreateObject("Ads");
    auto& init = root.AddComponent<AdsInitializer>(ads.androidGameId, ads.iOSGameId, ads.testMode);
    auto& interstitial = root.AddChild("InterstitialAd").AddComponent<InterstitialAd>(ads.interstitial.android, ads.interstitial.iOS);
    init.Interstitial_Butterfly = &interstitial;
    auto& banner = root.AddChild("BannerAd").AddComponent<BannerAd>(ads.banner.android, ads.banner.iOS, ads.bannerPosition);
    // Has to be set before the banner starts, as that is when it is read.
    banner.loadOnStart = ads.showBanner;
    return &init;
}

void BuildAdBoosterPage(Scene& scene, GameContext& context, GameObject& pageContent, ui::Wiring* wiring) {
    const AdsSettings& ads = context.content.ads;
    if (!ads.enabled) {
        Log::Info("AdBoosterPage: no ads in the content; the page stays empty");
        return;
    }
    AdsInitializer* init = FindAdsInitializer(scene);
    if (!init) Log::Warn("AdBoosterPage: no AdsInitializer yet; the panels load their ads when first shown");
    for (const AdPanelSetting& s : ads.panels) BuildPanel(context, pageContent, s, init, wiring);
    // The piggy bank fills with a diamond on every purchase; a video opens it, as often a day as
    // the content allows.
    AdPanelSetting piggy{.reward = RewardButtonType::PiggyBank, .CountMax = context.content.piggyBank.opensPerDay, .title = "Piggy bank",
                         .subtitle = "A video opens it: its diamonds are yours", .sprite = "ui_piggy_bank"};
    // Puts the piggy bank after the highest content position, whatever their order: positions 1, 4
    // and 2 give 5, and so the row "AdPanel5". A shared position would give two panels the same
    // name and the same RewardPannelUi Position.
    for (const AdPanelSetting& s : ads.panels) piggy.Position = std::max(piggy.Position, s.Position + 1);
    BuildPanel(context, pageContent, piggy, init, wiring);
}

// The list is created before the ads check inside the call, so the page has its list even when it
// stays empty.
void AdBoosterPageBody(ScreenBody& b) { BuildAdBoosterPage(b.scene, b.context, PageList(b), b.wiring); }

RewardedAdsButton* AddFiveTimesButton(Scene& scene, GameContext& context, OfflinePopUp& popUp, GameObject& parent) {
    const AdsSettings& ads = context.content.ads;
    if (!ads.enabled) return nullptr;
    GameObject& o = Node(parent, "X5Button");
    // Anchored and pivoted at the bottom centre, with the offset of -60 lifting it clear of the
    // parent's edge.
    o.rect()->Place({0.5f, 1}, {0, -60}, {520, 130}, {0.5f, 1});
    MakeButton(o, VideoLook(colors::honey, "ads_offline_button"));
    auto& rewarded = o.AddComponent<RewardedAdsButton>(ads.rewarded.android, ads.rewarded.iOS, context.gameData, RewardButtonType::X5);
    popUp.rewButton = &rewarded;
    if (AdsInitializer* init = FindAdsInitializer(scene)) {
        // Unlike the panels' fields, this one is overwritten: a second call makes the newest
        // button the one the initializer knows.
        init->rewardedAds_X5_Button = &rewarded;
    } else {
        Log::Warn("AddFiveTimesButton: no AdsInitializer yet; the button loads its ad when the popup opens");
    }
    return &rewarded;
}

}  // namespace game
