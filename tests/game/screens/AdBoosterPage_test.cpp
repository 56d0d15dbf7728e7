// The ad booster page and the offline popup's five-times button as the game assembles them from
// the shipped content, played through taps; and how the video overlay looks on the canvas.
#include "game/screens/AdBoosterPage.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "ui/AdTestScene.h"
#include "engine/Localization.h"
#include "engine/Pointer.h"
#include "engine/sdl/Renderer.h"
#include "game/GameContext.h"
#include "ui/AdsInitializer.h"
#include "ui/OfflinePopUp.h"
#include "ui/RewardPannelUi.h"
#include "ui/RewardedAdsButton.h"

namespace {

using engine::AdService;
using engine::GameObject;

// Plays the ad booster page and the offline popup's button through real pointer input on a test
// scene. SetUp loads the content and locale, then each test calls Build, which creates the ads,
// the page and the popup from that content. A test then opens a screen, runs the scene until an ad
// is ready, taps, and ends the video by its own buttons or through EndShowing. Rewards are checked
// in the fixture's GameData or on the reward popup, so both must work on the same record.
struct AdPageFixture : ::testing::Test {
    adtest::AdScene s;
    game::GameContext context;
    engine::Localization localization;
    // These pointers are null until Build runs. When the content has no ads, init and fiveTimes
    // stay null afterwards too.
    GameObject* list = nullptr;
    OfflinePopUp* offline = nullptr;
    RewardedAdsButton* fiveTimes = nullptr;
    AdsInitializer* init = nullptr;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(game::LoadGameContext(context, game::DefaultContentFile(), error)) << error;
        localization.LoadFolder(game::DefaultContentFile().parent_path() / "locale");
        s.localization = &localization;
    }

    // Kept apart from SetUp so that a test can change the loaded content first, as the one without
    // ads does.
    void Build() {
        s.Build([this](engine::Scene& scene, GameObject& canvas) {
            init = game::BuildAds(scene, context);
            GameObject& page = canvas.AddChild("AdBoosterPage");
            page.AddComponent<engine::RectTransform>().Stretch(28, 300, 28, 250);
            list = &page.AddChild("Content");
            list->AddComponent<engine::RectTransform>().Stretch(24, 0, 24, 0);
            list->AddComponent<engine::VerticalLayoutGroup>().spacing = 20;
            s.gui->AddScreen({.name = "AdBoosterPage", .root = page.handle(), .field = &GuiController::AdBoosterPage, .page = GuiController::Page::AdBooster});
            game::BuildAdBoosterPage(scene, context, *list);

            GameObject& popUp = canvas.AddChild("OfflinePopUp");
            popUp.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {900, 860});
            offline = &popUp.AddComponent<OfflinePopUp>();
            offline->gameData = &context.gameData;
            s.gui->AddScreen({.name = "offlinePopUp", .root = popUp.handle(), .field = &GuiController::offlinePopUp, .modal = true});
            fiveTimes = game::AddFiveTimesButton(scene, context, *offline, popUp);
        });
        // The reward popup belongs to the shared test scene and not to the screens built above, so
        // it is pointed at this fixture's GameData here.
        s.rewardPopUp->gameData = &context.gameData;
    }
    // The child is dereferenced unchecked, so this may only be used once Build has made the
    // panels, with positions 0 to 2.
    GameObject& Panel(int position) { return *list->FindChild("AdPanel" + std::to_string(position)); }
    engine::Button& Video(int position) { return *Panel(position).FindChild("VideoButton")->GetComponent<engine::Button>(); }
    void Tap(GameObject& o) {
        // Layout is applied before the position is read, so the tap lands where the object is now.
        // Pressing and releasing at its centre goes through the pointer system, which lets
        // anything lying on top catch the tap; the lock test relies on that.
        engine::UiLayout::Apply(*s.scene);
        const engine::Vec2 p = o.rect()->CanvasRect().Center();
        auto& input = s.scene->System<engine::PointerInput>();
        input.Press(p);
        input.Release(p);
    }
};

TEST_F(AdPageFixture, ThePageOffersMoneyFiveTimesOfflineAndDiamondsEachWithItsLimit) {
    Build();
    ASSERT_NE(init, nullptr);
    EXPECT_EQ(s.ads().timing.videoSeconds, 15);
    s.gui->ShowAdBoosterPage();
    // One frame is too short for an ad to arrive, so the loop below sees the buttons without one.
    // The full second run after it is enough for all three.
    s.Run(1.0 / 60);
    const char* titles[] = {"Bag of gold", "Five-fold earnings", "Diamond pack"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Panel(i).FindChild("TitleTxt")->GetComponent<engine::Text>()->text, titles[i]);
        EXPECT_EQ(Panel(i).FindChild("vonBis")->GetComponent<engine::Text>()->text, "0/3");
        EXPECT_FALSE(Video(i).IsInteractable());
        // Dimmed while it has no ad.
        EXPECT_EQ(Video(i).gameObject().GetComponent<engine::Image>()->color, engine::Color::Rgba8(80, 80, 80, 138));
    }
    s.Run(1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Video(i).IsInteractable()) << i;
    EXPECT_EQ(init->rewardedAdsButton->gameObject().parent(), &Panel(0));
    EXPECT_EQ(init->rewardedAds_5Diamanten_Button->gameObject().parent(), &Panel(2));
    // The five-times slot holds the offline popup's button, not the one on panel 1, even though
    // that panel offers the same kind of reward.
    EXPECT_EQ(init->rewardedAds_X5_Button.Get(), fiveTimes);
}

TEST_F(AdPageFixture, WatchingTheMoneyVideoCountsItAndPaysThroughTheRewardPopUp) {
    Build();
    s.gui->ShowAdBoosterPage();
    s.Run(1);
    context.gameData.Money = 2000;
    Tap(Video(0).gameObject());
    // The count rises on the tap, before the video ends, so the video skipped below has still used
    // up one of the three.
    EXPECT_EQ(Panel(0).FindChild("vonBis")->GetComponent<engine::Text>()->text, "1/3");
    ASSERT_TRUE(s.ads().IsShowing());
    EXPECT_EQ(s.keyValues->LoadInt("AdsTimer0Counter"), 1);
    Tap(*s.ads().overlay()->FindChild("Video/Skip"));
    EXPECT_FALSE(s.rewardPopUp->gameObject().activeSelf());

    s.gui->ShowAdBoosterPage();  // opened again: the skipped offer fetches a new ad
    s.Run(0.5);
    Tap(Video(0).gameObject());
    EXPECT_EQ(Panel(0).FindChild("vonBis")->GetComponent<engine::Text>()->text, "2/3");
    // Matches the 15 seconds of videoSeconds in the content; the Close button is tapped only after
    // the video has run its length.
    s.Run(15);
    Tap(*s.ads().overlay()->FindChild("Video/Close"));
    ASSERT_TRUE(s.rewardPopUp->gameObject().activeSelf());
    EXPECT_DOUBLE_EQ(s.rewardPopUp->money, 300);
    EXPECT_FALSE(list->parent()->activeSelf());  // the reward popup appears alone
}

TEST_F(AdPageFixture, TheLockCoversThePanelAndSwallowsItsTaps) {
    Build();
    s.gui->ShowAdBoosterPage();
    s.Run(1);
    // All four rounds must get a video, since EndShowing is asserted each time; the lock is
    // expected only after the last. Reopening the page and running half a second lets the next ad
    // load.
    for (int i = 0; i < 4; ++i) {
        Tap(Video(2).gameObject());
        ASSERT_TRUE(s.ads().EndShowing(AdService::Outcome::Complete)) << i;
        s.gui->ShowAdBoosterPage();
        s.Run(0.5);
    }
    EXPECT_EQ(context.gameData.Diamonds, 20);
    GameObject& overlay = *Panel(2).FindChild("LockOverlay");
    EXPECT_TRUE(overlay.activeSelf());
    // Half a second has run since the last video ended, so a countdown from 24 hours, cut to whole
    // seconds, stands at 23:59:59.
    EXPECT_EQ(overlay.FindChild("zeit")->GetComponent<engine::Text>()->text, "23:59:59");
    // The tap is aimed at the centre of the button, but the overlay above it takes it: no video
    // starts and the diamonds stay at 20.
    Tap(Video(2).gameObject());
    EXPECT_FALSE(s.ads().IsShowing());
    EXPECT_EQ(context.gameData.Diamonds, 20);
}

TEST_F(AdPageFixture, TheOfflinePopUpsButtonPaysFiveTimesTheOfflineMoney) {
    Build();
    s.Run(1);
    context.gameData.ofllineEarnedMoney = 400;
    s.gui->ShowOflineProgressionPopUp(400, 12);
    s.Run(0.5);
    ASSERT_TRUE(fiveTimes->button()->IsInteractable());
    Tap(fiveTimes->gameObject());
    ASSERT_TRUE(s.ads().EndShowing(AdService::Outcome::Complete));
    // Five times the offline 400 makes 2000. EndShowing completes the video at once, so no 15
    // seconds have to be run here.
    EXPECT_DOUBLE_EQ(s.rewardPopUp->money, 2000);
    EXPECT_FALSE(offline->gameObject().activeSelf());
}

TEST_F(AdPageFixture, ContentWithoutAdsBuildsNoAds) {
    // Must come before Build, which reads the ads from the content while it puts the page
    // together.
    context.content.ads = {};
    Build();
    EXPECT_EQ(init, nullptr);
    EXPECT_EQ(list->childCount(), 0u);
    EXPECT_EQ(fiveTimes, nullptr);
    EXPECT_EQ(s.scene->Find("Ads"), nullptr);
}

// The overlay drawn on the portrait canvas: a dark backdrop over the game, the blue video panel,
// the white Skip pill at the bottom right and, once the video has run, the honey Close button.
TEST_F(AdPageFixture, TheVideoOverlayCoversTheScreen) {
    Build();
    s.gui->ShowAdBoosterPage();
    s.Run(1);
    std::string error;
    auto renderer = engine::sdl::Renderer::Offscreen(1080, 1920, game::DefaultContentFile().parent_path().string(), &error);
    ASSERT_TRUE(renderer) << error;
    // BEEFARM_AD_SHOTS=DIR keeps the pictures for a look.
    const char* shots = std::getenv("BEEFARM_AD_SHOTS");
    renderer->Draw(*s.scene, 0);
    if (shots) renderer->SavePng(std::string(shots) + "/ad_page.png", &error);
    Tap(Video(0).gameObject());
    ASSERT_TRUE(s.ads().IsShowing());
    // Allows each colour channel to differ by less than 0.06, about 15 steps of 255, so small
    // rendering differences pass. Alpha is not compared.
    auto near = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 0.06f && std::abs(a.g - b.g) < 0.06f && std::abs(a.b - b.b) < 0.06f;
    };
    // The pixels checked next come from the latest drawing, so the scene is drawn again after the
    // tap that opened the video.
    renderer->Draw(*s.scene, 0);
    EXPECT_LT(renderer->PixelAt(30, 960).r, 0.1f);  // backdrop at the edge, over the page
    EXPECT_TRUE(near(renderer->PixelAt(540, 700), engine::Color::Rgba8(190, 228, 247)));  // the farm clip's sky
    EXPECT_GT(renderer->PixelAt(870, 1620).r, 0.85f);  // Skip
    if (shots) renderer->SavePng(std::string(shots) + "/ad_video.png", &error);
    // Runs the video to its end, because the Close button sampled below appears only then.
    s.Run(15);
    renderer->Draw(*s.scene, 0);
    EXPECT_TRUE(near(renderer->PixelAt(540 - 150, 1615), engine::Color::Rgba8(255, 196, 40)));  // Close
    if (shots) renderer->SavePng(std::string(shots) + "/ad_video_end.png", &error);
}

}  // namespace
