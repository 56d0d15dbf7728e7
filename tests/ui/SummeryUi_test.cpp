// The two gauges at the top of the development page.
#include "ui/SummeryUi.h"

#include <gtest/gtest.h>

#include <limits>

#include "PanelFixture.h"
#include "core/GameData.h"
#include "production/GameManager.h"
#include "ui/NumberFormatter.h"

namespace {

using engine::Slider;
using engine::Text;

// Each test arranges its data after SetUp and calls Begin itself, so what the panel reads at start
// can still be changed first.
struct SummeryUiTest : paneltest::PanelFixture {
    void SetUp() override { Build(game::Content{}, true, false); }
    GameData& g() { return context.gameData; }
    std::string Label(const std::string& gauge, const char* field) { return Get<Text>(gauge + "/SummeryUi/" + field).text; }
    float Value(const std::string& gauge) { return Get<Slider>(gauge + "/SummeryUi/Slider").value(); }
};

TEST_F(SummeryUiTest, GaugesShowCurrentAgainstCapacity) {
    struct Case {
        double honeyRate, honeyMax, bees, beeMax;
        float honeyValue, beeValue;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Slider values are percentages: 1250 of 5000 gives 25 and 150 of 300 gives 50. An infinite
    // rate fills the gauge.
    const Case cases[] = {
        {1250, 5000, 150, 300, 25, 50},
        {0, 5000, 0, 300, 0, 0},
        {9000, 5000, 310, 300, 100, 100},  // above the cap: a full gauge
        {0, 0, 5, 0, 0, 100},              // no capacity at all: empty, or full once anything is there
        {inf, 5000, 1, 300, 100, 100.f / 300},
    };
    Begin();
    // One panel serves all rows, so each row sets all four inputs. Going from the third row to the
    // fourth also takes the honey slider from 100 back to 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.honeyRate);
        g().HoneyRatePerMinute = c.honeyRate;
        g().MaxProduceHoneyPerMinute = c.honeyMax;
        g().producedBees = c.bees;
        g().MaxProduceBees = c.beeMax;
        // No frame runs between the raise and the checks, so the gauges have to refresh inside the
        // event itself.
        GameManager::OnUpdateUiE.Raise();
        EXPECT_NEAR(Value("HoneyGauge"), c.honeyValue, 1e-3);
        EXPECT_NEAR(Value("BeeGauge"), c.beeValue, 1e-3);
        EXPECT_EQ(Get<Slider>("HoneyGauge/SummeryUi/Slider").maxValue, 100);
        // The label called Min carries the current amount.
        EXPECT_EQ(Label("HoneyGauge", "Min"), NumberFormatter::IdleNumbers(c.honeyRate));
        // The labels are not capped like the slider: at 9000 of 5000 the text still gives 9000
        // while the slider stops at 100.
        EXPECT_EQ(Label("HoneyGauge", "SliderText"), NumberFormatter::IdleNumbers(c.honeyRate));
        EXPECT_EQ(Label("HoneyGauge", "Max"), NumberFormatter::IdleNumbers(c.honeyMax));
        EXPECT_EQ(Label("BeeGauge", "Min"), NumberFormatter::IdleNumbers(c.bees));
        EXPECT_EQ(Label("BeeGauge", "Max"), NumberFormatter::IdleNumbers(c.beeMax));
    }
}

TEST_F(SummeryUiTest, OtherTypesLeaveTheirLabelsAlone) {
    auto& ui = Get<SummeryUi>("BeeGauge/SummeryUi");
    // Set before Begin, so the panel never starts as a bee gauge.
    ui.generatorType = IdleEngine::Generators::GeneratorType::MoneyMultiplier;
    Get<Text>("BeeGauge/SummeryUi/Min").text = "as set";
    g().producedBees = 200;
    Begin();
    GameManager::OnUpdateUiE.Raise();
    EXPECT_EQ(Label("BeeGauge", "Min"), "as set");
    // Bees on the farm would move a bee gauge even with no capacity, so zero shows the slider was
    // left alone too.
    EXPECT_EQ(Value("BeeGauge"), 0);
}

}  // namespace
