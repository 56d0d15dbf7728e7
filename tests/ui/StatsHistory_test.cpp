/*
 * Checks the chart of past earnings and bees, from its stored text to its lines and captions. The
 * scene tests set values in GameData and raise the UI tick; the history samples them into a ring
 * of limited length, and the chart and its captions are read back. No frames or real time pass, as
 * ticks are raised directly. Building the scene again over the same preferences file plays a
 * restart. Number notation and signs are shared by the whole process, so the fixture puts them
 * back after each test.
 */
#include "ui/StatsHistory.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "production/GameManager.h"
#include "engine/LineChart.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "core/PreferenceKeys.h"
#include "engine/Ui.h"
#include "ui/NumberFormatter.h"

namespace {

using Samples = std::deque<StatsHistory::Sample>;

TEST(StatsHistory, RingTextRoundTripsAndOddTextIsRefused) {
    // Values that a shortened text would lose: 0.1 + 0.2 needs 17 digits, 5e-324 is the smallest
    // double above zero, and infinity is no ordinary number.
    const Samples ring = {{0.1 + 0.2, 250}, {1e300, 0}, {0, 5e-324}, {std::numeric_limits<double>::infinity(), 1}};
    EXPECT_EQ(StatsHistory::Decode(StatsHistory::Encode(ring)), ring);
    EXPECT_EQ(StatsHistory::Decode(""), Samples{});
    // Missing, empty, surplus and non-numeric fields. One bad sample refuses the whole text, as
    // "1,2;x,3" shows, instead of yielding a shorter ring.
    for (const char* bad : {"1", "1,", ",2", "1;2", "1,2;x,3", "1,2,3", "a,b"}) EXPECT_FALSE(StatsHistory::Decode(bad).has_value()) << bad;
    // A longer ring (an older build, an edited file) keeps its newest samples.
    std::string many;
    // Samples are numbered from 0 and there are five too many, so 0 to 4 are dropped and the first
    // one kept is 5.
    for (size_t i = 0; i < StatsHistory::kCapacity + 5; ++i) many += (i ? ";" : "") + std::to_string(i) + ",0";
    const auto kept = StatsHistory::Decode(many);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->size(), StatsHistory::kCapacity);
    EXPECT_EQ(kept->front().moneyPerMinute, 5);
}

struct HistoryScene : ::testing::Test {
    ~HistoryScene() override {
        NumberFormatter::SetNotation(NumberFormatter::Notation::Idle);
        NumberFormatter::SetSeparators({});
    }
    std::filesystem::path file = std::filesystem::temp_directory_path() / ("beefarm-history-" + std::to_string(::getpid()) + ".json");
    std::unique_ptr<engine::Preferences> prefs;
    std::unique_ptr<engine::Scene> scene;
    GameData data;
    StatsHistory* history = nullptr;
    engine::LineChart* chart = nullptr;
    std::vector<engine::Text*> captions;  // in the order of the fields above

    // Every caption, joined by " | ".
    std::string Captions() const {
        std::string out;
        for (size_t i = 0; i < captions.size(); ++i) out += (i ? " | " : "") + captions[i]->text.get();
        return out;
    }
    // Sets the values and lets one sampling interval pass, so each call adds one sample once the
    // history has started.
    void Sample(double money, double bees) {
        data.MoneyRatePerMinute = money;
        data.producedBees = bees;
        Ticks(StatsHistory::kTicksPerSample);
    }

    void SetUp() override {
        std::filesystem::remove(file);
        Start();
    }
    void TearDown() override {
        scene.reset();
        std::filesystem::remove(file);
    }
    void Start() {
        // The scene holds a pointer to the preferences, so it has to go before they are replaced.
        scene.reset();
        prefs = std::make_unique<engine::Preferences>(file);
        engine::Platform platform;
        platform.prefs = prefs.get();
        scene = std::make_unique<engine::Scene>(platform);
        auto& o = scene->CreateObject("StatsHistory");
        chart = &o.AddComponent<engine::LineChart>();
        chart->series.resize(2);
        history = &o.AddComponent<StatsHistory>(data);
        history->chart = chart;
        // This order is the one in which Captions() joins the texts, so the expected strings below
        // depend on it.
        engine::Ref<engine::Text>* fields[] = {&history->captions.moneyTop,    &history->captions.moneyMiddle, &history->captions.moneyZero,
                                               &history->captions.beesTop,     &history->captions.beesMiddle,  &history->captions.beesZero,
                                               &history->captions.moneyLatest, &history->captions.beesLatest,  &history->captions.since};
        captions.clear();
        for (auto* field : fields) {
            auto& t = o.AddChild("Caption").AddComponent<engine::Text>();
            *field = &t;
            captions.push_back(&t);
        }
        scene->Begin();
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) GameManager::OnUpdateUiE.Raise();
    }
};

TEST_F(HistoryScene, SamplesAMinuteOfTicksKeepsAnHourAndComesBackAfterARestart) {
    data.MoneyRatePerMinute = 10;
    data.producedBees = 100;
    Ticks(1);  // the first tick starts the chart
    ASSERT_EQ(history->samples().size(), 1u);
    // One tick short of a full interval after the first sample, so the ring must not have grown
    // yet.
    Ticks(StatsHistory::kTicksPerSample - 1);
    EXPECT_EQ(history->samples().size(), 1u);
    data.MoneyRatePerMinute = 20;
    Ticks(1);
    ASSERT_EQ(history->samples().size(), 2u);
    EXPECT_EQ(history->samples().back(), (StatsHistory::Sample{20, 100}));
    // Each as a share of its scale's top.
    EXPECT_EQ(chart->series[0].values, (std::vector<float>{0.5f, 1}));
    // Money of 10 and 20 under a top of 20 gives 0.5 and 1. The bees were 100 both times, so both
    // points lie at the top of their own scale.
    EXPECT_EQ(chart->series[1].values, (std::vector<float>{1, 1}));

    // Adds a full ring of samples to the two already there, so the oldest must make room.
    Ticks(StatsHistory::kTicksPerSample * int(StatsHistory::kCapacity));
    EXPECT_EQ(history->samples().size(), StatsHistory::kCapacity);

    const Samples before = history->samples();
    Start();
    EXPECT_EQ(history->samples(), before);
    EXPECT_EQ(chart->series[0].values.size(), StatsHistory::kCapacity);
}

// The chart says what its lines mean: each scale's top, middle and zero, the newest sample,
// and how long ago its left edge was, in the notation chosen, written again when that changes.
TEST_F(HistoryScene, TheChartNamesItsScalesAndTheNewestSample) {
    // Stopping one tick before the interval ends also leaves a gap after each Sample() below,
    // which the single tick further down needs.
    Ticks(StatsHistory::kTicksPerSample - 1);  // the first tick took a sample of nothing yet
    EXPECT_EQ(Captions(), " |  |  |  |  |  | 0.00 | 0 | ") << "no line yet: no scale either";
    Sample(1500, 100);
    Sample(2500, 150);
    Sample(12500, 240);
    // The tops are round numbers above the largest values: 15 K for 12500 and 250 for 240, with
    // the middle at half. Four samples span three intervals, hence 3 min ago.
    EXPECT_EQ(Captions(), "15 K | 7.5 K | 0 | 250 | 125 | 0 | 12.500 K | 240 | 3 min ago");
    EXPECT_EQ(chart->series[0].values.back(), static_cast<float>(12500.0 / 15000));
    EXPECT_EQ(chart->series[1].low, 0);
    EXPECT_EQ(chart->series[1].high, 1);

    // The German signs in the local notation, on the next tick and without a new sample.
    NumberFormatter::SetSeparators({",", "."});
    NumberFormatter::SetNotation(NumberFormatter::Notation::Local);
    // This tick still falls before the next sample is due, so the captions change through the
    // notation alone.
    Ticks(1);
    EXPECT_EQ(Captions(), "15 K | 7,5 K | 0 | 250 | 125 | 0 | 12,500 K | 240 | 3 min ago");

    // Amounts past a float's range still draw, on a scale that names them.
    Sample(1e300, 5e40);
    // Both amounts exceed the largest float, about 3.4e38. The share has to be worked out in
    // double before it is narrowed, or infinity divided by infinity would give NaN.
    for (const auto& line : chart->series) {
        for (float v : line.values) EXPECT_TRUE(std::isfinite(v) && v >= 0 && v <= 1) << v;
    }
    EXPECT_EQ(captions[0]->text.get(), "1e300");
}

TEST_F(HistoryScene, ADamagedRingStartsTheChartAgain) {
    prefs->SetString(PreferenceKeys::statsHistory, "not,a;ring");
    // The ring is read while the scene starts, so capturing has to begin before that. The message
    // is expected to name the preference, and the history to start empty.
    engine::Log::StartCapture();
    Start();
    EXPECT_TRUE(engine::Log::CapturedContains("statsHistory"));
    engine::Log::StopCapture();
    EXPECT_TRUE(history->samples().empty());
}

}  // namespace
