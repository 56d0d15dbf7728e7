// Offline progression and time warp: the replay of the time away, its cap, its threshold and
// its report, and the moment kept under "lastTick".
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "production/GameManager.h"
#include "core/OfflineProgressionPopUp.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "game/GameContext.h"
#include "ui/TimeWarpPanelUi.h"

namespace {

namespace fs = std::filesystem;
// Moments are stored in clock ticks, ten million to the second, so 610'000'000 below is 61.0 s.
// These are not the one-second game ticks that the replay counts.
constexpr int64_t kSecond = engine::Clock::kTicksPerSecond;
// The fixed present of all tests. Stored moments are computed relative to it, so no result depends
// on the real time.
constexpr int64_t kNow = 638'000'000'000'000'000;

// Stands in for the pop-up: it counts the calls and keeps the amounts of the last one, so tests
// can check both whether a report came and what it said.
struct PopUpRecorder : OfflineProgressionPopUp {
    int calls = 0;
    double money = 0, bees = 0;
    void ShowOflineProgressionPopUp(double Money, double Employee) override {
        ++calls;
        money = Money;
        bees = Employee;
    }
};

// Fixture with loaded game content, a clock that moves only when told to, and preferences in a
// temporary directory. A test stores a leaving time with LeftAgo, runs FirstFrame and reads the
// gains from c.gameData and the report from popup. Tests with several cases call SetUp and
// TearDown themselves around each one, so both must work when repeated.
struct Offline : ::testing::Test {
    // The process id keeps test processes that run at the same time out of each other's
    // preferences.
    fs::path dir = fs::path(::testing::TempDir()) / ("offline_" + std::to_string(::getpid()));
    game::GameContext c;
    engine::Clock clock;
    std::unique_ptr<engine::Preferences> prefs;
    std::unique_ptr<engine::Scene> scene;
    GameManager* manager = nullptr;
    PopUpRecorder popup;

    void SetUp() override {
        popup = PopUpRecorder{};
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::string error;
        ASSERT_TRUE(game::LoadGameContext(c, game::DefaultContentFile(), error)) << error;
        prefs = std::make_unique<engine::Preferences>(dir / "prefs.json");
        clock.SetFixed(kNow);
        engine::Platform p;
        p.prefs = prefs.get();
        p.clock = &clock;
        scene = std::make_unique<engine::Scene>(p);
        manager = &scene->CreateObject("GameManager").AddComponent<GameManager>();
        manager->_gameData = &c.gameData;
        manager->_productData = &c.productData;
        manager->_statisticData = &c.statisticData;
        manager->guiController = &popup;
        // One tick adds exactly one of each, so the totals count the ticks.
        c.gameData.MoneyRatePerTick = 1;
        c.gameData.HoneyRatePerTick = 1;
        c.gameData.produceBeesPerTick = 1;
        // Far above the longest replay of 14400 ticks, so the bee cap never cuts the count short.
        c.gameData.MaxProduceBees = 1e9;
    }
    void TearDown() override {
        // The scene goes first because it was given raw pointers to prefs and clock. After a
        // loop's own TearDown the framework calls this once more; resetting an empty pointer and
        // removing a missing directory then do nothing.
        scene.reset();
        fs::remove_all(dir);
    }
    // A negative argument stores a moment in the future, which stands for a clock that was moved
    // back.
    void LeftAgo(int64_t ticks) { prefs->SetString("lastTick", std::to_string(kNow - ticks)); }
    void FirstFrame() {
        scene->Begin();
        scene->Frame(0.001f);  // Start replays; the one-second countdown has not run out yet
    }
};

}  // namespace

// Each silo covers 7200 seconds, so 18000 s away gives 7200 ticks with one silo and 14400 with
// two. Fractions are dropped: 60.9 s is 60 ticks and no report, 61.0 s is 61 ticks and a report.
// Three billion seconds don't fit into a signed 32-bit integer, so the cap has to be applied
// before any narrowing.
TEST_F(Offline, TheReplayIsCappedByTheSilosAndReportedPastSixtyOneSeconds) {
    struct Case {
        const char* what;
        int64_t away;
        int silos;
        double ticks;
        bool popup;
    };
    const Case cases[] = {
        {"5 hours, one silo", 5 * 3600 * kSecond, 1, 7200, true},
        {"5 hours, two silos", 5 * 3600 * kSecond, 2, 14400, true},
        {"60.9 s", 609'000'000, 1, 60, false},
        {"61.0 s", 610'000'000, 1, 61, true},
        {"clock moved back", -3600 * kSecond, 1, 0, false},
        {"beyond a 32-bit second count", int64_t(3e9) * kSecond, 1, 7200, true},
    };
    for (const Case& k : cases) {
        SetUp();
        c.gameData.Silos = k.silos;
        c.gameData.ofllineEarnedMoney = 99;
        LeftAgo(k.away);
        FirstFrame();
        EXPECT_EQ(c.gameData.Money, k.ticks) << k.what;
        EXPECT_EQ(c.gameData.producedBees, k.ticks) << k.what;
        EXPECT_EQ(c.gameData.ofllineEarnedMoney, k.ticks) << k.what << ": reset before the replay";
        EXPECT_EQ(popup.calls, k.popup ? 1 : 0) << k.what;
        if (k.popup) {
            EXPECT_EQ(popup.money, k.ticks) << k.what;
            EXPECT_EQ(popup.bees, k.ticks) << k.what;
        }
        TearDown();
    }
}

// An hour away is well past the report threshold, so here the missing money alone keeps the pop-up
// closed. The replay itself runs in full.
TEST_F(Offline, NoMoneyNoPopUpButBeesAndHoneyStillGrow) {
    c.gameData.MoneyRatePerTick = 0;
    LeftAgo(3600 * kSecond);
    FirstFrame();
    EXPECT_EQ(c.gameData.producedBees, 3600);
    EXPECT_EQ(c.gameData.ProducedHoney, 3600);
    EXPECT_EQ(popup.calls, 0);
}

// The whole text must be a positive number that fits: 12x is refused although it starts with
// digits, and the last value exceeds 64 bits. The untouched 7 shows that the replay is skipped
// before its reset, unlike a clock moved back, which does reset the amount to 0. For the empty
// text nothing is stored at all.
TEST_F(Offline, AMissingOrBadLastTickMeansNoReplay) {
    for (const char* stored : {"", "abc", "12x", "0", "-5", "99999999999999999999999"}) {
        SetUp();
        if (*stored) prefs->SetString("lastTick", stored);
        c.gameData.ofllineEarnedMoney = 7;
        FirstFrame();
        EXPECT_EQ(c.gameData.Money, 0) << stored;
        EXPECT_EQ(c.gameData.ofllineEarnedMoney, 7) << stored;
        EXPECT_EQ(popup.calls, 0) << stored;
        TearDown();
    }
}

// The second loss of focus at 10 s overwrites the first moment, so regaining it at 130 s replays
// 120 ticks, not 130. Quitting 5 s later stores second 135, which shows that quitting also records
// the moment without a focus event.
TEST_F(Offline, FocusLossStoresTheMomentAndRegainReplaysIt) {
    FirstFrame();
    engine::Log::StartCapture();
    scene->ApplicationFocus(false);
    clock.Advance(10);
    scene->ApplicationFocus(false);  // twice without a regain: the second moment stays
    EXPECT_EQ(prefs->GetString("lastTick"), std::to_string(kNow + 10 * kSecond));
    clock.Advance(120);
    scene->ApplicationFocus(true);
    engine::Log::StopCapture();
    EXPECT_EQ(c.gameData.Money, 120);
    EXPECT_EQ(popup.calls, 1);
    EXPECT_TRUE(engine::Log::CapturedContains("Focus: False"));
    EXPECT_TRUE(engine::Log::CapturedContains("Focus: True"));
    clock.Advance(5);
    scene->ApplicationQuit();
    EXPECT_EQ(prefs->GetString("lastTick"), std::to_string(kNow + 135 * kSecond));
}

// The event's argument counts hours: 2 gives 7200 ticks, visible in the honey, whose rate stays at
// 1. Money and bee rates are set to 0 so that the report has nothing to show and must open all the
// same, which sets a warp apart from a replay at start.
TEST_F(Offline, ATimeWarpIgnoresTheSilosAndAlwaysReports) {
    FirstFrame();
    c.gameData.MoneyRatePerTick = 0;
    c.gameData.produceBeesPerTick = 0;
    c.gameData.ofllineEarnedMoney = 5;
    TimeWarpPanelUi::OnBuyedTimeWarpE.Raise(2);
    EXPECT_EQ(c.gameData.ProducedHoney, 7200);
    EXPECT_EQ(popup.calls, 1) << "opens even when nothing was gained";
    EXPECT_EQ(popup.money, 0);
    EXPECT_EQ(c.gameData.ofllineEarnedMoney, 5) << "not reset by a warp";
    scene->CreateObject("Holder").SetActive(false);
    manager->gameObject().SetActive(false);
    TimeWarpPanelUi::OnBuyedTimeWarpE.Raise(1);
    EXPECT_EQ(popup.calls, 1) << "unsubscribed when disabled";
}
