// The game's ad glue on the simulated service: the initializer's preloads, the rewarded button's
// three rewards and its states after completed, skipped and failed videos, the interstitial and
// the banner.
#include "ui/RewardedAdsButton.h"

#include <gtest/gtest.h>

#include "AdTestScene.h"
#include "engine/Log.h"
#include "ui/AdsInitializer.h"
#include "ui/BannerAd.h"
#include "ui/InterstitialAd.h"

namespace {

using engine::AdService;
using engine::GameObject;

// Puts the ad initializer, three rewarded buttons, an interstitial and a banner on a simulated ad
// service, so a test can click, choose how the video ends and check what was paid. Every test
// follows the same order: set flags and game data, call Build, then run some time so that the ads
// load. The component pointers belong to the current scene and are stale after Fresh until Build
// fills them again.
struct RewardedAdsFixture : ::testing::Test {
    std::unique_ptr<adtest::AdScene> s = std::make_unique<adtest::AdScene>();
    // A new launch: fresh stores, service and scene.
    void Fresh() {
        // Destroys the old scene before the new one is made; assigning alone would construct the
        // second while the first still exists.
        s.reset();
        s = std::make_unique<adtest::AdScene>();
    }
    AdsInitializer* init = nullptr;
    RewardedAdsButton* money = nullptr;
    RewardedAdsButton* x5 = nullptr;
    RewardedAdsButton* diamonds = nullptr;
    InterstitialAd* interstitial = nullptr;
    BannerAd* banner = nullptr;
    bool bannerOnStart = false;

    // The capture spans the whole test, including every round of a loop that calls Fresh, so a
    // check after the loop can still find a line logged in an earlier round.
    void SetUp() override { engine::Log::StartCapture(); }
    void TearDown() override { engine::Log::StopCapture(); }

    // The image and button components go on first, so the object is complete when the ad component
    // joins it. The game data pointer leads into the current scene, which ties the button's life
    // to that scene.
    RewardedAdsButton& MakeButton(GameObject& parent, const char* name, RewardButtonType type) {
        GameObject& o = parent.AddChild(name);
        o.AddComponent<engine::RectTransform>();
        o.AddComponent<engine::Image>();
        o.AddComponent<engine::Button>();
        auto& b = o.AddComponent<RewardedAdsButton>("Rewarded_Android", "Rewarded_iOS");
        b._gameData = &s->data;
        b.rewardButtonType = type;
        return b;
    }

    void Build() {
        s->Build([this](engine::Scene& scene, GameObject& canvas) {
            GameObject& root = scene.CreateObject("Ads");
            init = &root.AddComponent<AdsInitializer>("1000001", "1000002", true);
            interstitial = &root.AddChild("InterstitialAd").AddComponent<InterstitialAd>("Interstitial_Android", "Interstitial_iOS");
            banner = &root.AddChild("BannerAd").AddComponent<BannerAd>("Banner_Android", "Banner_iOS");
            // Copied when the callback runs, so bannerOnStart has to be set before Build.
            banner->loadOnStart = bannerOnStart;
            money = &MakeButton(canvas, "Money", RewardButtonType::X02);
            x5 = &MakeButton(canvas, "X5", RewardButtonType::X5);
            diamonds = &MakeButton(canvas, "Diamonds", RewardButtonType::Diamonds5);
            // The initializer reaches the ads only through these links, and they are what lets it
            // preload the three buttons and the interstitial once the service is ready.
            init->rewardedAdsButton = money;
            init->rewardedAds_X5_Button = x5;
            init->rewardedAds_5Diamanten_Button = diamonds;
            init->Interstitial_Butterfly = interstitial;
        });
    }
    // Taps the button the way the player does: only an interactable one clicks.
    void Click(RewardedAdsButton& b) {
        // A failed ASSERT leaves only this helper, not the calling test. The click is then not
        // raised, and the test goes on with its own checks.
        ASSERT_TRUE(b.button()->IsInteractable()) << b.gameObject().name();
        b.button()->onClick.Raise();
    }
};

TEST_F(RewardedAdsFixture, InitialisationPreloadsTheThreeButtonsAndTheInterstitial) {
    Build();
    EXPECT_FALSE(money->button()->interactable);  // not ready until its ad loads
    s->Run(1);
    EXPECT_TRUE(engine::Log::CapturedContains("Ads initialization complete."));
    EXPECT_EQ(init->gameId(), "1000001");
    for (RewardedAdsButton* b : {money, x5, diamonds}) EXPECT_TRUE(b->button()->IsInteractable()) << b->gameObject().name();
    // All three buttons share one ad unit, so its ready count is the sum of their loads, one for
    // each.
    EXPECT_EQ(s->ads().ReadyCount("Rewarded_Android"), 3);
    EXPECT_EQ(s->ads().ReadyCount("Interstitial_Android"), 1);
    EXPECT_TRUE(engine::Log::CapturedContains("Loading Interestial: Interstitial_Android"));
}

TEST_F(RewardedAdsFixture, OnIOSTheIOSIdentifiersAreUsed) {
    // Set ahead of Build so that the platform is already decided when the components pick their
    // identifiers.
    s->ads().runningOnIOS = true;
    Build();
    s->Run(1);
    EXPECT_EQ(init->gameId(), "1000002");
    EXPECT_EQ(s->ads().gameId(), "1000002");
    EXPECT_EQ(money->adUnitId(), "Rewarded_iOS");
    EXPECT_EQ(interstitial->adUnitId(), "Interstitial_iOS");
    EXPECT_EQ(s->ads().ReadyCount("Rewarded_iOS"), 3);
}

TEST_F(RewardedAdsFixture, ACompletedVideoPaysItsReward) {
    struct Case {
        const char* what;
        RewardButtonType type;
        double money, offline;
        double popUpMoney;  // < 0: the money popup stays closed
        double diamonds;
    };
    // 15 % of 1000 is 150, and five times 240 is 1200, with the 1000 of current money playing no
    // part. No money still opens the popup, with an amount of 0, while diamonds leave the money
    // popup closed.
    const Case cases[] = {
        {"15 % of the money", RewardButtonType::X02, 1000, 0, 150, 0},
        {"15 % of no money", RewardButtonType::X02, 0, 0, 0, 0},
        {"five times the offline money", RewardButtonType::X5, 1000, 240, 1200, 0},
        {"five diamonds", RewardButtonType::Diamonds5, 1000, 240, -1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // Starting from 2 and 10 instead of zero shows that the reward is added to both counters:
        // five diamonds give 7 and 15.
        s->data.Diamonds = 2;
        s->data.ProducedDiamondsAllTime = 10;
        Build();
        s->Run(1);
        RewardedAdsButton& b = c.type == RewardButtonType::X02 ? *money : c.type == RewardButtonType::X5 ? *x5 : *diamonds;
        // A marker no reward can produce, so that the row paying 0 proves the popup was really
        // given its amount.
        s->rewardPopUp->money = -1;
        Click(b);
        EXPECT_FALSE(b.button()->interactable);
        ASSERT_TRUE(s->ads().IsShowing());
        // The amount is the one at the moment of completion.
        s->data.Money = c.money;
        s->data.ofllineEarnedMoney = c.offline;
        ASSERT_TRUE(s->ads().EndShowing(AdService::Outcome::Complete));
        EXPECT_TRUE(engine::Log::CapturedContains("Rewarded ad completed: Rewarded_Android"));
        if (c.popUpMoney >= 0) {
            EXPECT_TRUE(s->rewardPopUp->gameObject().activeSelf());
            EXPECT_DOUBLE_EQ(s->rewardPopUp->money, c.popUpMoney);
        } else {
            EXPECT_FALSE(s->rewardPopUp->gameObject().activeSelf());
        }
        EXPECT_EQ(s->data.Diamonds, 2 + c.diamonds);
        EXPECT_EQ(s->data.ProducedDiamondsAllTime, 10 + c.diamonds);
        EXPECT_EQ(s->diamondPopUp->gameObject().activeSelf(), c.diamonds > 0);
        if (c.diamonds > 0) { EXPECT_EQ(s->diamondText->text, "5"); }
        EXPECT_EQ(s->data.Money, c.money);  // the money popup pays only when collected

        // Ready again at once, and a new ad is on its way.
        EXPECT_TRUE(b.button()->IsInteractable());
        // Taken before any time passes, so it counts the ads left after this show; the reload then
        // adds exactly one.
        const int before = s->ads().ReadyCount("Rewarded_Android");
        s->Run(0.5);
        EXPECT_EQ(s->ads().ReadyCount("Rewarded_Android"), before + 1);
    }
}

TEST_F(RewardedAdsFixture, DiamondsArePaidOncePerCompletedVideoWithOneClickAction) {
    Build();
    s->Run(1);
    for (int i = 0; i < 3; ++i) {
        Click(*diamonds);
        s->ads().EndShowing(AdService::Outcome::Complete);
        s->Run(0.5);
    }
    EXPECT_EQ(s->data.Diamonds, 15);
    // Three videos at five diamonds each. If every reload added another click action, a later tap
    // would act more than once, which the subscriber count below rules out.
    EXPECT_EQ(s->data.ProducedDiamondsAllTime, 15);
    // Reloaded three times, still a single click action.
    EXPECT_EQ(diamonds->button()->onClick.SubscriberCount(), 1u);
}

TEST_F(RewardedAdsFixture, ASkippedOrFailedVideoPaysNothingAndTheButtonWaitsUntilShownAgain) {
    struct Case {
        const char* what;
        AdService::Outcome outcome;
    };
    for (const Case& c : {Case{"skipped", AdService::Outcome::Skip}, Case{"failed", AdService::Outcome::Fail}}) {
        SCOPED_TRACE(c.what);
        Fresh();
        s->data.Money = 1000;
        Build();
        s->Run(1);
        Click(*money);
        s->ads().EndShowing(c.outcome);
        EXPECT_FALSE(s->rewardPopUp->gameObject().activeSelf());
        EXPECT_EQ(s->data.Money, 1000);
        // Far longer than the half second in which a reload arrives elsewhere, so a button still
        // disabled now has no load on its way.
        s->Run(2);
        EXPECT_FALSE(money->button()->interactable);  // no new ad was asked for
        // Three ads were preloaded and the show used one, which leaves 2.
        EXPECT_EQ(s->ads().ReadyCount("Rewarded_Android"), 2);  // only the other two buttons' ads

        // The page opens again: the offer asks for a new ad.
        money->gameObject().SetActive(false);
        money->gameObject().SetActive(true);
        s->Run(0.5);
        EXPECT_TRUE(money->button()->IsInteractable());
    }
    EXPECT_TRUE(engine::Log::CapturedContains("Error showing Ad Unit Rewarded_Android: VIDEO_PLAYER_ERROR - the video could not be played"));
}

TEST_F(RewardedAdsFixture, AnUndeterminedOrForeignCompletionIsIgnored) {
    Build();
    s->Run(1);
    // The click disables the button, so the checks below can tell whether one of the ignored
    // callbacks wrongly enabled it. The callbacks are called directly, while the service is still
    // showing the video.
    Click(*money);
    money->OnShowComplete("Rewarded_Android", engine::AdsShowCompletionState::Unknown);
    money->OnShowComplete("Interstitial_Android", engine::AdsShowCompletionState::Completed);
    EXPECT_FALSE(s->rewardPopUp->gameObject().activeSelf());
    EXPECT_FALSE(money->button()->interactable);
    money->OnAdLoaded("Interstitial_Android");
    EXPECT_FALSE(money->button()->interactable);
}

TEST_F(RewardedAdsFixture, LoadFailuresAreLoggedAndLeaveTheButtonsDisabled) {
    // The three buttons share this unit, so one entry makes all of their loads fail.
    s->ads().noFillUnits.insert("Rewarded_Android");
    Build();
    s->Run(1);
    EXPECT_TRUE(engine::Log::CapturedContains("Error loading Ad Unit Rewarded_Android: NO_FILL - no ad available"));
    for (RewardedAdsButton* b : {money, x5, diamonds}) EXPECT_FALSE(b->button()->interactable);

    // The setting goes through configure so that it reaches the service in time for the
    // initialisation that Restart brings about.
    s->configure = [](AdService& a) { a.failInitialization = true; };
    s->Restart();
    s->Run(1);
    EXPECT_TRUE(engine::Log::CapturedContains("Ads initialization failed: INTERNAL_ERROR - simulated initialisation failure"));
}

TEST_F(RewardedAdsFixture, TheOfflinePopUpsLoadRequestIsTheButtonsLoad) {
    Build();
    x5->LoadAdX5(123);  // before the service is ready: waits for it, folded with the preload
    s->Run(1);
    // Still one ad for each button; a separate load for the popup's request would make 4.
    EXPECT_EQ(s->ads().ReadyCount("Rewarded_Android"), 3);
    EXPECT_TRUE(x5->button()->IsInteractable());
}

TEST_F(RewardedAdsFixture, TheInterstitialShowsAndIsLoadedAgainAfterEveryShow) {
    Build();
    s->Run(1);
    interstitial->ShowAd();
    EXPECT_TRUE(engine::Log::CapturedContains("Showing interestial Ad: Interstitial_Android"));
    ASSERT_EQ(s->ads().showingUnit(), "Interstitial_Android");
    // A skipped interstitial is replaced just like a completed one: the show takes the count from
    // 1 to 0 and the reload brings it back to 1.
    s->ads().EndShowing(AdService::Outcome::Skip);
    s->Run(0.5);
    EXPECT_EQ(s->ads().ReadyCount("Interstitial_Android"), 1);

    // A show that fails asks for the next ad, so the butterflies' next interstitial can play.
    interstitial->ShowAd();
    s->ads().EndShowing(AdService::Outcome::Fail);
    EXPECT_TRUE(engine::Log::CapturedContains("Error showing Ad Unit Interstitial_Android: VIDEO_PLAYER_ERROR"));
    s->Run(0.5);
    EXPECT_EQ(s->ads().ReadyCount("Interstitial_Android"), 1);
    interstitial->ShowAd();
    interstitial->ShowAd();  // a second request while one shows uses nothing up
    s->ads().EndShowing(AdService::Outcome::Complete);
    s->Run(0.5);
    EXPECT_EQ(s->ads().ReadyCount("Interstitial_Android"), 1);
}

TEST_F(RewardedAdsFixture, TheBannerShowsOnceLoadedAndHidesOnRequest) {
    bannerOnStart = true;
    Build();
    s->Run(1);
    EXPECT_TRUE(engine::Log::CapturedContains("Banner loaded"));
    EXPECT_TRUE(s->ads().bannerShown());
    EXPECT_EQ(s->ads().bannerPosition(), engine::BannerPosition::BottomCenter);
    banner->HideBannerAd();
    EXPECT_FALSE(s->ads().bannerShown());
    // No time runs between hiding and showing, so the banner already loaded is used again without
    // a new load.
    banner->ShowBannerAd();
    EXPECT_TRUE(s->ads().bannerShown());

    // After the restart the banner asks for its ad on start as before, but the unit has none to
    // give, and the error is logged.
    s->configure = [](AdService& a) { a.noFillUnits.insert("Banner_Android"); };
    s->Restart();
    s->Run(1);
    EXPECT_TRUE(engine::Log::CapturedContains("Banner Error: no banner available"));
}

}  // namespace
