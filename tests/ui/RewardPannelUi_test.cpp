// The limited video panel: the count up to its maximum, the 24-hour lock with its countdown, the
// stored keys AdsTimer<Position> and AdsTimer<Position>Counter, and both surviving a restart.
#include "ui/RewardPannelUi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AdTestScene.h"
#include "engine/Log.h"
#include "core/PreferenceKeys.h"

namespace {

using engine::Clock;
using engine::GameObject;

// Builds one RewardPannelUi with its labels, two buttons and lock overlay inside an AdScene, then
// drives it by direct calls, by frames and by moving the scene's clock. The tests read results in
// two places, the labels and flags on the panel and the keys in the scene's key-value store. The
// pointers are filled by the callback in Build, so they mean nothing before it has run.
struct RewardPanelFixture : ::testing::Test {
    adtest::AdScene s;
    RewardPannelUi* panel = nullptr;
    GameObject* overlay = nullptr;
    engine::Text* vonBis = nullptr;
    engine::Text* zeit = nullptr;
    engine::Button* button = nullptr;
    engine::Button* button2 = nullptr;
    int position = 0;

    void Build() {
        // The callback captures the fixture, not copies, so position is read when the scene is
        // built. A test that wants another position sets it before Build.
        s.Build([this](engine::Scene&, GameObject& canvas) {
            GameObject& root = canvas.AddChild("AdPanel");
            root.AddComponent<engine::RectTransform>();
            auto text = [&](const char* name) {
                GameObject& o = root.AddChild(name);
                o.AddComponent<engine::RectTransform>();
                return &o.AddComponent<engine::Text>();
            };
            vonBis = text("vonBis");
            auto button_ = [&](const char* name) {
                GameObject& o = root.AddChild(name);
                o.AddComponent<engine::RectTransform>();
                return &o.AddComponent<engine::Button>();
            };
            button = button_("VideoButton");
            button2 = button_("CollectButton");
            overlay = &root.AddChild("LockOverlay");
            overlay->AddComponent<engine::RectTransform>();
            // The countdown label is a child of the overlay, so hiding the overlay at the end of a
            // lock hides the countdown with it.
            zeit = &overlay->AddChild("zeit").AddComponent<engine::Text>();
            panel = &root.AddComponent<RewardPannelUi>();
            panel->Position = position;
            panel->CountMax = 3;
            panel->vonBis = vonBis;
            panel->zeit = zeit;
            panel->overlay = overlay->handle();
            panel->Button = button;
            panel->Button2 = button2;
        });
        s.Run(1.0 / 60);  // its first frame
    }
    // A new launch on the same stores, up to the panel's first frame.
    void Relaunch() {
        s.Restart();
        s.Run(1.0 / 60);
    }
    int64_t LocalNow() const { return s.clock.LocalNowTicks(); }
};

TEST(RewardPannelUiText, TheCountdownReadsHoursMinutesAndSecondsWithoutLeadingZeros) {
    struct Case {
        float seconds;
        const char* text;
    };
    // 5 * 3600 + 3 * 60 + 7 reads 5:3:7. Fractions are cut, so 89.98 reads as 89 seconds, but
    // 89.9996 is close enough to 90 to count as 90, which keeps float error from losing a second.
    // Negative and NaN input reads as zero.
    const Case cases[] = {
        {5 * 3600 + 3 * 60 + 7, "5:3:7"}, {89.98f, "0:1:29"}, {89.9996f, "0:1:30"}, {0, "0:0:0"}, {-3, "0:0:0"},
        {86400, "24:0:0"},  // the full lock, not the zero hours of one whole day
        {std::numeric_limits<float>::quiet_NaN(), "0:0:0"},
    };
    for (const Case& c : cases) EXPECT_EQ(RewardPannelUi::TimerText(c.seconds), c.text) << c.seconds;
}

TEST_F(RewardPanelFixture, ClicksCountToTheMaximumAndTheNextOneStartsTheDayLock) {
    Build();
    EXPECT_EQ(vonBis->text, "0/3");
    EXPECT_FALSE(overlay->activeSelf());
    const char* labels[] = {"1/3", "2/3", "3/3"};
    for (int i = 0; i < 3; ++i) {
        panel->VideoButtonClick();
        EXPECT_EQ(vonBis->text, labels[i]);
        EXPECT_EQ(s.keyValues->LoadInt("AdsTimer0Counter"), i + 1);
        EXPECT_FALSE(overlay->activeSelf());  // covers the panel only during a lock
        EXPECT_FALSE(s.keyValues->KeyExists("AdsTimer0"));
    }
    // The click that finds the count full does two things: it starts the lock and restarts the
    // count at 1, so the label goes from 3/3 to 1/3, not to 0/3 or 4/3.
    panel->VideoButtonClick();
    EXPECT_EQ(vonBis->text, "1/3");
    EXPECT_EQ(s.keyValues->LoadInt("AdsTimer0Counter"), 1);
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_TRUE(panel->timerStarted);
    // The stored value is the end of the lock, not its start. Exact equality holds because no
    // frame has run since the click.
    EXPECT_EQ(s.keyValues->LoadDateTime("AdsTimer0"), LocalNow() + Clock::kTicksPerDay);

    s.Run(1);
    // 86400 seconds less the one just run is 86399, which is 23 hours, 59 minutes and 59 seconds.
    EXPECT_EQ(zeit->text, "23:59:59");
    EXPECT_TRUE(overlay->activeSelf());
}

TEST_F(RewardPanelFixture, APanelsKeysCarryItsPosition) {
    position = 3;
    Build();
    // Three clicks fill the count and the fourth locks, which is why both keys exist afterwards
    // and the counter is back at 1.
    for (int i = 0; i < 4; ++i) panel->VideoButtonClick();
    EXPECT_EQ(PreferenceKeys::AdsTimer(3), "AdsTimer3");
    EXPECT_EQ(PreferenceKeys::AdsTimerCounter(3), "AdsTimer3Counter");
    EXPECT_TRUE(s.keyValues->KeyExists("AdsTimer3"));
    EXPECT_EQ(s.keyValues->LoadInt("AdsTimer3Counter"), 1);
    EXPECT_FALSE(s.keyValues->KeyExists("AdsTimer0"));
    // Written to the file at once: a crash right after the click keeps the limit.
    engine::KeyValueStore reread(s.folder / "keyvalues.json");
    EXPECT_EQ(reread.LoadInt("AdsTimer3Counter"), 1);
}

TEST_F(RewardPanelFixture, InitializeRestoresALockFromItsEndTime) {
    Build();
    // An end time already in the past starts no lock and leaves the count alone.
    panel->Initialize(LocalNow() - Clock::FromSeconds(5));
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_FALSE(panel->timerStarted);
    EXPECT_EQ(vonBis->text, "0/3");

    panel->Initialize(LocalNow() + Clock::FromSeconds(90));
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_TRUE(panel->timerStarted);
    EXPECT_EQ(panel->currentTimer, 90);
    // One frame takes 90 down to about 89.98, which is cut to 89 and reads 0:1:29. Another 60
    // seconds leave about 29.98, and the last 30 seconds run past the end and release the panel.
    s.Run(1.0 / 60);
    EXPECT_EQ(zeit->text, "0:1:29");
    s.Run(60);
    EXPECT_EQ(zeit->text, "0:0:29");
    s.Run(30);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_FALSE(panel->timerStarted);
}

TEST_F(RewardPanelFixture, TheCountAndARunningLockSurviveARestart) {
    Build();
    panel->VideoButtonClick();
    panel->VideoButtonClick();
    Relaunch();
    EXPECT_EQ(vonBis->text, "2/3");
    EXPECT_FALSE(overlay->activeSelf());

    panel->VideoButtonClick();
    panel->VideoButtonClick();  // past the maximum: locked, first video of the next cycle
    s.clock.Advance(3600);      // closed for an hour
    Relaunch();
    EXPECT_EQ(vonBis->text, "1/3");
    EXPECT_TRUE(overlay->activeSelf());
    // Whole seconds are restored (truncated), and the first frame has run.
    EXPECT_NEAR(panel->currentTimer, 23 * 3600 - 1, 0.1);
    // 23 hours less one second is 82799; the first frame takes that just below, so the label is
    // cut to 82798 seconds.
    EXPECT_EQ(zeit->text, "22:59:58");

    s.clock.Advance(24 * 3600);  // the lock ended while the game was closed
    Relaunch();
    // The end of a lock does not clear the count, because the click that started the lock had
    // already begun the new cycle.
    EXPECT_EQ(vonBis->text, "1/3");
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_FALSE(panel->timerStarted);
}

TEST_F(RewardPanelFixture, DamagedStoredValuesAreBoundedWithALogLine) {
    engine::Log::StartCapture();
    Build();
    // Both values lie outside what clicks can produce: 99 is cut to the maximum of 3, and a lock
    // of ten days to the panel's own lock length. The -4 further down is raised to 0.
    s.keyValues->SaveInt("AdsTimer0Counter", 99);
    s.keyValues->SaveDateTime("AdsTimer0", LocalNow() + 10 * Clock::kTicksPerDay);
    Relaunch();
    EXPECT_EQ(vonBis->text, "3/3");
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_NEAR(panel->currentTimer, panel->lockSeconds(), 0.1);
    EXPECT_TRUE(engine::Log::CapturedContains("out of range"));
    EXPECT_TRUE(engine::Log::CapturedContains("shortened"));

    s.keyValues->SaveInt("AdsTimer0Counter", -4);
    Relaunch();
    EXPECT_EQ(vonBis->text, "0/3");
    engine::Log::StopCapture();
}

TEST_F(RewardPanelFixture, AClosedPanelCatchesUpWithItsLockWhenShownAgain) {
    Build();
    for (int i = 0; i < 4; ++i) panel->VideoButtonClick();
    GameObject& root = panel->gameObject();
    root.SetActive(false);  // the page is closed: no frames for the panel
    s.Run(2);
    s.clock.Advance(2 * 3600);
    root.SetActive(true);
    // 2 seconds of frames and 7200 of clock time leave 86400 - 7202 = 79198. No frame runs between
    // showing the panel and this check, so the catching up must happen on activation.
    EXPECT_NEAR(panel->currentTimer, 22 * 3600 - 2, 1);
}

TEST_F(RewardPanelFixture, RemovedAdsShowTheSecondButton) {
    struct Case {
        bool stored;
        int value;
        bool first;
    };
    Build();
    // Only a stored 1 counts as removed ads. A missing key, 0 and 2 all keep the first button, and
    // exactly one of the two buttons is active in each case.
    for (const Case& c : {Case{false, 0, true}, Case{true, 0, true}, Case{true, 1, false}, Case{true, 2, true}}) {
        SCOPED_TRACE(c.value);
        if (c.stored) {
            s.prefs->SetInt("adsRemoved", c.value);
        } else {
            s.prefs->DeleteKey("adsRemoved");
        }
        Relaunch();
        EXPECT_EQ(button->gameObject().activeSelf(), c.first);
        EXPECT_EQ(button2->gameObject().activeSelf(), !c.first);
    }
}

}  // namespace
