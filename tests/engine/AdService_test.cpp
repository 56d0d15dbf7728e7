// The simulated advertising service: initialising and loading in frame time, the outcomes of a
// video, its failures, the overlay on top of everything, and the banner.
#include "engine/AdService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Pointer.h"
#include "engine/Scene.h"
#include "engine/Ui.h"

namespace {

using engine::AdService;

// Writes every notification as one line.
struct Recorder : engine::AdsInitializationListener, engine::AdsLoadListener, engine::AdsShowListener, engine::BannerListener {
    // All the listener interfaces write into this one list, so a test can check the order of
    // notifications across initialising, loading, showing and banners.
    std::vector<std::string> lines;
    void OnInitializationComplete() override { lines.push_back("init complete"); }
    void OnInitializationFailed(engine::AdsInitializationError e, std::string m) override {
        // The message goes on the end of the line, so a test that only cares about the error
        // compares the beginning.
        lines.push_back(std::string("init failed ") + engine::ToString(e) + " " + m);
    }
    void OnAdLoaded(std::string u) override { lines.push_back("loaded " + u); }
    // The message is left out here, so the line ends at the error's name and can be compared
    // whole.
    void OnAdFailedToLoad(std::string u, engine::AdsLoadError e, std::string) override {
        lines.push_back("load failed " + u + " " + engine::ToString(e));
    }
    void OnShowStart(std::string u) override { lines.push_back("start " + u); }
    void OnShowClick(std::string u) override { lines.push_back("click " + u); }
    void OnShowComplete(std::string u, engine::AdsShowCompletionState s) override {
        // The state is written as its number: the tests expect 1 for a video watched to the end
        // and 0 for a skipped one.
        lines.push_back("complete " + u + " " + std::to_string(static_cast<int>(s)));
    }
    void OnShowFailure(std::string u, engine::AdsShowError e, std::string) override {
        lines.push_back("show failed " + u + " " + engine::ToString(e));
    }
    void OnBannerLoaded() override { lines.push_back("banner loaded"); }
    void OnBannerError(std::string m) override { lines.push_back("banner error " + m); }
    void OnBannerClicked() override { lines.push_back("banner clicked"); }
    void OnBannerShown() override { lines.push_back("banner shown"); }
    void OnBannerHidden() override { lines.push_back("banner hidden"); }
    // Gives an empty string before the first notification, since back() on an empty vector is
    // undefined.
    std::string last() const { return lines.empty() ? "" : lines.back(); }
};

// The scene holds a pointer to the service, so the service is declared first and outlives it.
// Tests drive time through the scene's frames and read the results from the recorder.
struct AdServiceFixture : ::testing::Test {
    AdService ads;
    Recorder rec;
    std::unique_ptr<engine::Scene> scene;
    engine::GameObject* gameButton = nullptr;
    int gameClicks = 0;

    void SetUp() override { MakeScene(); }
    void TearDown() override { scene.reset(); }

    // A game canvas with a full-screen button underneath whatever the service shows.
    void MakeScene() {
        engine::Platform p;
        p.ads = &ads;
        scene = std::make_unique<engine::Scene>(p);
        engine::GameObject& canvas = scene->CreateObject("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        gameButton = &canvas.AddChild("GameButton");
        gameButton->AddComponent<engine::RectTransform>().Stretch();
        gameButton->AddComponent<engine::Image>();
        auto& button = gameButton->AddComponent<engine::Button>();
        button.Hold(button.onClick.Subscribe(this, [this] { ++gameClicks; }));
        scene->Begin();
        // An ASSERT in a helper returns from the helper only; the test that called it carries on,
        // marked as failed.
        ASSERT_EQ(AdService::Of(*scene), &ads);
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so a product landing just under a whole
        // number loses none: 0.2 s is 12 frames, 0.5 s is 30.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) scene->Frame(1.f / 60);
    }
    void ReadyWithOneAd(const std::string& unit = "Rewarded_Android") {
        ads.Initialize("1234567", true, &rec);
        ads.Load(unit, &rec);
        // One second covers both waits: the service is ready within 0.3 s, and the load takes half
        // a second after that.
        Run(1);
        ASSERT_EQ(ads.ReadyCount(unit), 1);
    }
    // Null until the service has an overlay in a living scene. Countdown and TapElement use the
    // result unchecked, so call them only after something has been shown.
    engine::GameObject* Overlay(const char* path) const { return ads.overlay() ? ads.overlay()->FindChild(path) : nullptr; }
    std::string Countdown() const { return Overlay("Video/Countdown/Text")->GetComponent<engine::Text>()->text; }
    void Tap(engine::Vec2 p) {
        // The input is looked up at each tap, because some tests replace the scene.
        auto& input = scene->System<engine::PointerInput>();
        input.Press(p);
        input.Release(p);
    }
    // The tap goes through the scene's pointer input at the element's centre rather than calling
    // its button, so anything lying on top would take it instead.
    void TapElement(const char* path) { Tap(Overlay(path)->rect()->CanvasRect().Center()); }
};

TEST_F(AdServiceFixture, InitialisesAndLoadsAfterAShortMomentOfFrameTime) {
    ads.Initialize("1234567", true, &rec);
    ads.Load("Rewarded_Android", &rec);  // asked before the service is ready: waits for it
    ads.Load("Rewarded_Android", &rec);  // the same request again is folded into the first
    // The service becomes ready somewhere between 0.2 and 0.3 s, so the two runs check both sides
    // of that moment.
    Run(0.2);
    EXPECT_FALSE(ads.isInitialized());
    Run(0.1);
    EXPECT_TRUE(ads.isInitialized());
    // Comparing the whole list also shows that the waiting load has not been answered yet.
    EXPECT_EQ(rec.lines, std::vector<std::string>{"init complete"});
    Run(0.4);  // the load's half second counts from the moment the service became ready
    EXPECT_EQ(ads.ReadyCount("Rewarded_Android"), 0);
    Run(0.1);
    // A single loaded line for two requests, which shows the folding; the time is now 0.2 + 0.1 +
    // 0.4 + 0.1 = 0.8 s.
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"init complete", "loaded Rewarded_Android"}));
    EXPECT_EQ(ads.ReadyCount("Rewarded_Android"), 1);

    // Every load delivers one more ad; two buttons sharing a unit each get theirs.
    ads.Load("Rewarded_Android", &rec);
    Run(0.5);
    EXPECT_EQ(ads.ReadyCount("Rewarded_Android"), 2);
}

TEST_F(AdServiceFixture, FailedInitialisationFailsEveryLoadAndShow) {
    struct Case {
        const char* what;
        std::string gameId;
        bool testMode;
        // Set only in the case whose id and mode are valid, so INTERNAL_ERROR there cannot come
        // from the check of the arguments.
        bool simulatedFault;
        const char* expected;
    };
    const Case cases[] = {
        {"live mode", "1234567", false, false, "init failed INVALID_ARGUMENT"},
        {"letters in the id", "12ab567", true, false, "init failed INVALID_ARGUMENT"},
        {"empty id", "", true, false, "init failed INVALID_ARGUMENT"},
        {"service fault", "1234567", true, true, "init failed INTERNAL_ERROR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own service, as a failed start lasts. It belongs to no scene, so
        // Advance moves its time directly.
        AdService fresh;
        Recorder r;
        fresh.failInitialization = c.simulatedFault;
        // Asked before Initialize, so the request is waiting when the start fails and has to be
        // failed along with it.
        fresh.Load("Rewarded_Android", &r);
        fresh.Initialize(c.gameId, c.testMode, &r);
        fresh.Advance(1);
        // An ASSERT, because the next lines index both entries.
        ASSERT_EQ(r.lines.size(), 2u);
        // rfind with position 0 matches only at the very beginning, so the message after the error
        // name is not compared.
        EXPECT_EQ(r.lines[0].rfind(c.expected, 0), 0u) << r.lines[0];
        EXPECT_EQ(r.lines[1], "load failed Rewarded_Android INITIALIZE_FAILED");
        fresh.Load("Rewarded_Android", &r);
        // A load asked after the failure is refused within a tenth of a second, not after the
        // usual half second.
        fresh.Advance(0.1f);
        EXPECT_EQ(r.last(), "load failed Rewarded_Android INITIALIZE_FAILED");
        fresh.Show("Rewarded_Android", &r);
        // Show answers at once, with no Advance in between, and with an error of its own rather
        // than the load's.
        EXPECT_EQ(r.last(), "show failed Rewarded_Android NOT_INITIALIZED");
        EXPECT_FALSE(fresh.IsShowing());
    }
}

TEST_F(AdServiceFixture, EachOutcomeReachesTheListenerAndUsesTheAdUp) {
    struct Case {
        AdService::Outcome outcome;
        const char* expected;
    };
    const Case cases[] = {
        {AdService::Outcome::Complete, "complete Rewarded_Android 1"},
        {AdService::Outcome::Skip, "complete Rewarded_Android 0"},
        {AdService::Outcome::Fail, "show failed Rewarded_Android VIDEO_PLAYER_ERROR"},
    };
    ReadyWithOneAd();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Each round begins with one ad left. The load makes it 2 and the show takes it back to 1,
        // ready for the next round.
        ads.Load("Rewarded_Android", &rec);
        Run(0.5);
        ASSERT_EQ(ads.ReadyCount("Rewarded_Android"), 2);
        ads.Show("Rewarded_Android", &rec);
        EXPECT_EQ(rec.last(), "start Rewarded_Android");
        EXPECT_TRUE(ads.IsShowing());
        EXPECT_EQ(ads.showingUnit(), "Rewarded_Android");
        // The ad is used up when the video starts, not when it ends, so a skipped or failed video
        // costs one as well.
        EXPECT_EQ(ads.ReadyCount("Rewarded_Android"), 1);
        EXPECT_TRUE(ads.EndShowing(c.outcome));
        EXPECT_EQ(rec.last(), c.expected);
        EXPECT_FALSE(ads.IsShowing());
        // The overlay is kept and only switched off, so a later show can use it again.
        EXPECT_FALSE(ads.overlay()->activeSelf());
        EXPECT_FALSE(ads.EndShowing(c.outcome));  // nothing showing any more
    }
}

TEST_F(AdServiceFixture, ShowWithoutALoadedAdOrDuringAnotherFails) {
    ads.Initialize("1234567", true, &rec);
    Run(0.5);
    ads.Show("Rewarded_Android", &rec);
    EXPECT_EQ(rec.last(), "show failed Rewarded_Android NOT_READY");
    ads.Show("", &rec);
    // Two spaces, because the unit between them is empty.
    EXPECT_EQ(rec.last(), "show failed  INVALID_ARGUMENT");

    ads.noFillUnits.insert("Interstitial_Android");
    ads.Load("Interstitial_Android", &rec);
    ads.Load("Rewarded_Android", &rec);
    Run(0.5);
    // Both loads finish within the same run and answer in the order they were asked, so the
    // failure is the last line but one.
    EXPECT_EQ(rec.lines[rec.lines.size() - 2], "load failed Interstitial_Android NO_FILL");
    ads.Show("Rewarded_Android", &rec);
    Recorder other;
    // The first show has used the only ad, so none is ready by now; the answer is still
    // ALREADY_SHOWING, not NOT_READY. It goes to the second listener and leaves the running video
    // alone.
    ads.Show("Rewarded_Android", &other);
    EXPECT_EQ(other.last(), "show failed Rewarded_Android ALREADY_SHOWING");
    EXPECT_EQ(ads.showingUnit(), "Rewarded_Android");
}

TEST_F(AdServiceFixture, TheVideoCountsDownThenOffersCloseAndIgnoresTheGameBeneath) {
    ReadyWithOneAd();
    ads.Show("Rewarded_Android", &rec);
    // Its own canvas, last among the roots: drawn over the game and hit first.
    EXPECT_EQ(scene->roots().back().get(), ads.overlay());
    EXPECT_NE(ads.overlay()->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(Countdown(), "15");
    // The unit is the service's business: in the log, never on screen.
    for (const engine::Text* t : ads.overlay()->GetComponentsInChildren<engine::Text>(true)) {
        EXPECT_EQ(t->text.get().find("Rewarded"), std::string::npos) << t->gameObject().Path() << ": " << t->text.get();
    }
    EXPECT_TRUE(Overlay("Video/Skip")->activeSelf());
    EXPECT_FALSE(Overlay("Video/Close")->activeSelf());

    Tap({540, 1500});  // on the backdrop, over the game's button
    // The same tap reaches the button at the end of this test, so the 0 here comes from the
    // overlay and not from a tap that missed.
    EXPECT_EQ(gameClicks, 0);
    EXPECT_TRUE(ads.IsShowing());
    // A tap on the picture reports a click; the video goes on counting down after it.
    TapElement("Video/VideoPanel");
    EXPECT_EQ(rec.last(), "click Rewarded_Android");

    Run(5);
    EXPECT_EQ(Countdown(), "10");
    // Near rather than equal, since the time is the sum of 300 float steps of 1/60.
    EXPECT_NEAR(ads.secondsLeft(), 10, 1e-3);
    Run(10);
    EXPECT_EQ(Countdown(), "0");
    // When the time has run out Skip gives way to Close, which reports state 1 where Skip reports
    // 0.
    EXPECT_FALSE(Overlay("Video/Skip")->activeSelf());
    EXPECT_TRUE(Overlay("Video/Close")->activeSelf());
    TapElement("Video/Close");
    EXPECT_EQ(rec.last(), "complete Rewarded_Android 1");
    EXPECT_FALSE(ads.overlay()->activeSelf());

    // Taps reach the game again.
    Tap({540, 1500});
    EXPECT_EQ(gameClicks, 1);
}

// The game's clip fills the frame once, and plays on the service's time; the service's own
// words are in the player's language.
TEST_F(AdServiceFixture, TheGamesClipPlaysInTheFrameInThePlayersLanguage) {
    engine::Localization loc;
    ASSERT_TRUE(loc.LoadLanguage("de", R"({"Skip": "Überspringen", "Ad": "Werbung", "The video ends in {0} s": "Noch {0} s"})"));
    loc.SetLanguage("de");
    engine::Platform p;
    p.ads = &ads;
    p.localization = &loc;
    // Replaces the scene from SetUp with one that knows the language. It has no game canvas or
    // button, so gameButton must not be used in this test.
    scene = std::make_unique<engine::Scene>(p);
    scene->Begin();
    ASSERT_EQ(AdService::Of(*scene), &ads);
    int built = 0;
    engine::GameObject* frame = nullptr;
    // Set before the first Show, because the callback runs when the overlay is built and not again
    // for later videos.
    ads.clip = [&](engine::GameObject& f) {
        ++built;
        frame = &f;
        f.AddChild("FarmClip");
    };
    engine::Log::StartCapture();
    ReadyWithOneAd();
    ASSERT_EQ(ads.secondsShown(), 0);
    ads.Show("Rewarded_Android", &rec);
    EXPECT_TRUE(engine::Log::CapturedContains("showing Rewarded_Android"));
    engine::Log::StopCapture();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(frame, Overlay("Video/VideoPanel"));
    EXPECT_NE(Overlay("Video/VideoPanel/FarmClip"), nullptr);
    EXPECT_EQ(Overlay("Video/Skip/Text")->GetComponent<engine::Text>()->text.get(), "Überspringen");
    EXPECT_EQ(Overlay("Video/AdLabel/Text")->GetComponent<engine::Text>()->text.get(), "Werbung");
    Run(4);
    EXPECT_NEAR(ads.secondsShown(), 4, 1e-3);
    // 15 seconds less the 4 played leaves 11, put in place of {0} in the translated sentence.
    EXPECT_EQ(Overlay("Video/Hint/Text")->GetComponent<engine::Text>()->text.get(), "Noch 11 s");

    ads.EndShowing(AdService::Outcome::Skip);
    EXPECT_EQ(ads.secondsShown(), 0);
    ads.Load("Rewarded_Android", &rec);
    Run(1);
    ads.Show("Rewarded_Android", &rec);
    EXPECT_EQ(built, 1) << "made once, with the overlay";
    EXPECT_EQ(ads.secondsShown(), 0) << "a new video starts its clip again";
}

TEST_F(AdServiceFixture, SkipEndsTheVideoAndARootMadeLaterStaysBeneath) {
    ReadyWithOneAd();
    // A second ad, as the first is used up by the skipped video and the test shows another
    // afterwards.
    ads.Load("Rewarded_Android", &rec);
    Run(0.5);
    ads.Show("Rewarded_Android", &rec);
    TapElement("Video/Skip");
    EXPECT_EQ(rec.last(), "complete Rewarded_Android 0");

    // Made after the overlay, so this root now comes last; the next Show has to move the overlay
    // behind it again for it to be drawn on top.
    engine::GameObject& late = scene->CreateObject("LateCanvas");
    late.AddComponent<engine::RectTransform>();
    late.AddComponent<engine::Canvas>();
    ads.Show("Rewarded_Android", &rec);
    EXPECT_EQ(scene->roots().back().get(), ads.overlay());
}

TEST_F(AdServiceFixture, AListenerGoneBeforeItsCallIsSkipped) {
    // On the heap, so that the listener can be destroyed while the service still has calls to make
    // to it.
    auto gone = std::make_unique<Recorder>();
    ads.Initialize("1234567", true, gone.get());
    ads.Load("Rewarded_Android", gone.get());
    gone.reset();
    Run(1);  // would call into freed memory
    // The ad counts as ready even though nobody was left to hear of it.
    EXPECT_EQ(ads.ReadyCount("Rewarded_Android"), 1);

    auto viewer = std::make_unique<Recorder>();
    ads.Show("Rewarded_Android", viewer.get());
    viewer.reset();
    // The video still ends and reports true; only the notification is dropped.
    EXPECT_TRUE(ads.EndShowing(AdService::Outcome::Complete));
}

TEST_F(AdServiceFixture, ASceneTornDownMidVideoLeavesTheServiceUsable) {
    ReadyWithOneAd();
    // Two ads, so that one remains after the interrupted video has used the other.
    ads.Load("Rewarded_Android", &rec);
    Run(0.5);
    ads.Show("Rewarded_Android", &rec);
    scene.reset();
    EXPECT_FALSE(ads.IsShowing());
    // The overlay was an object of the scene and went with it, so the service must not keep the
    // old pointer.
    EXPECT_EQ(ads.overlay(), nullptr);
    MakeScene();
    // No new Initialize or Load: the ready state and the remaining ad belong to the service and
    // outlast the scene.
    ads.Show("Rewarded_Android", &rec);
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_EQ(ads.overlay()->parent(), nullptr);
    EXPECT_EQ(&ads.overlay()->scene(), scene.get());
}

TEST_F(AdServiceFixture, BannerLoadsShowsHidesAndKeepsToItsAnchor) {
    ads.Initialize("1234567", true, &rec);
    ads.LoadBanner("Banner_Android", &rec);
    ads.ShowBanner("Banner_Android", &rec);  // not loaded yet: nothing
    EXPECT_FALSE(ads.bannerShown());
    Run(1);
    EXPECT_EQ(rec.last(), "banner loaded");
    ads.ShowBanner("Banner_Android", &rec);
    EXPECT_EQ(rec.last(), "banner shown");
    ASSERT_TRUE(ads.bannerShown());
    const engine::Rect bottom = Overlay("Banner")->rect()->CanvasRect();
    // The place before any SetBannerPosition is bottom centre: 60 + 960 / 2 puts the middle at x =
    // 540, and the strip's lower edge lies on the canvas's.
    EXPECT_EQ(bottom, (engine::Rect{60, engine::kCanvasHeight - 150, 960, 150}));
    TapElement("Banner");
    EXPECT_EQ(rec.last(), "banner clicked");
    Tap({540, 600});  // away from the strip the game gets the tap
    EXPECT_EQ(gameClicks, 1);

    // Moves the banner already on screen, without another ShowBanner.
    ads.SetBannerPosition(engine::BannerPosition::TopLeft);
    EXPECT_EQ(Overlay("Banner")->rect()->CanvasRect(), (engine::Rect{0, 0, 960, 150}));
    ads.HideBanner();
    EXPECT_EQ(rec.last(), "banner hidden");
    EXPECT_FALSE(Overlay("Banner")->activeSelf());
    EXPECT_TRUE(ads.bannerLoaded("Banner_Android"));  // kept for a later show
    ads.ShowBanner("Banner_Android", &rec);
    EXPECT_TRUE(ads.bannerShown());

    ads.noFillUnits.insert("Banner_iOS");
    ads.LoadBanner("Banner_iOS", &rec);
    Run(0.5);
    // A banner unit without fill reports through the banner listener, with a message instead of a
    // load error.
    EXPECT_EQ(rec.last(), "banner error no banner available");
}

}  // namespace
