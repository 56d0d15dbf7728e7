#include "ui/StatsHistory.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <limits>

#include "core/GameData.h"
#include "production/GameManager.h"
#include "engine/LineChart.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "core/PreferenceKeys.h"

namespace {

using Samples = std::deque<StatsHistory::Sample>;

TEST(StatsHistory, RingTextRoundTripsAndOddTextIsRefused) {
    const Samples ring = {{0.1 + 0.2, 250}, {1e300, 0}, {0, 5e-324}, {std::numeric_limits<double>::infinity(), 1}};
    EXPECT_EQ(StatsHistory::Decode(StatsHistory::Encode(ring)), ring);
    EXPECT_EQ(StatsHistory::Decode(""), Samples{});
    for (const char* bad : {"1", "1,", ",2", "1;2", "1,2;x,3", "1,2,3", "a,b"}) EXPECT_FALSE(StatsHistory::Decode(bad).has_value()) << bad;
    // A longer ring (an older build, an edited file) keeps its newest samples.
    std::string many;
    for (size_t i = 0; i < StatsHistory::kCapacity + 5; ++i) many += (i ? ";" : "") + std::to_string(i) + ",0";
    const auto kept = StatsHistory::Decode(many);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->size(), StatsHistory::kCapacity);
    EXPECT_EQ(kept->front().moneyPerMinute, 5);
}

struct HistoryScene : ::testing::Test {
    std::filesystem::path file = std::filesystem::temp_directory_path() / ("beefarm-history-" + std::to_string(::getpid()) + ".json");
    std::unique_ptr<engine::Preferences> prefs;
    std::unique_ptr<engine::Scene> scene;
    GameData data;
    StatsHistory* history = nullptr;
    engine::LineChart* chart = nullptr;

    void SetUp() override {
        std::filesystem::remove(file);
        Start();
    }
    void TearDown() override {
        scene.reset();
        std::filesystem::remove(file);
    }
    void Start() {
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
    Ticks(StatsHistory::kTicksPerSample - 1);
    EXPECT_EQ(history->samples().size(), 1u);
    data.MoneyRatePerMinute = 20;
    Ticks(1);
    ASSERT_EQ(history->samples().size(), 2u);
    EXPECT_EQ(history->samples().back(), (StatsHistory::Sample{20, 100}));
    EXPECT_EQ(chart->series[0].values, (std::vector<float>{10, 20}));
    EXPECT_EQ(chart->series[1].values, (std::vector<float>{100, 100}));

    Ticks(StatsHistory::kTicksPerSample * int(StatsHistory::kCapacity));
    EXPECT_EQ(history->samples().size(), StatsHistory::kCapacity);

    const Samples before = history->samples();
    Start();
    EXPECT_EQ(history->samples(), before);
    EXPECT_EQ(chart->series[0].values.size(), StatsHistory::kCapacity);
}

TEST_F(HistoryScene, ADamagedRingStartsTheChartAgain) {
    prefs->SetString(PreferenceKeys::statsHistory, "not,a;ring");
    engine::Log::StartCapture();
    Start();
    EXPECT_TRUE(engine::Log::CapturedContains("statsHistory"));
    engine::Log::StopCapture();
    EXPECT_TRUE(history->samples().empty());
}

}  // namespace
