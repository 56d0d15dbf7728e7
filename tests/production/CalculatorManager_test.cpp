// CalculatorManager: rates from bees, price and generators; slot growth and numbering.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "production/CalculatorManager.h"
#include "core/GameData.h"
#include "production/GameManager.h"
#include "core/Generator.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "production/HoneypumpData.h"
#include "ui/GeneratorUi.h"

using namespace IdleEngine::Generators;

namespace {

// Fixture that connects a CalculatorManager to a GameData and a HoneypumpData without a scene. A
// test sets inputs in g, registers generators through Add, calls Calculate itself and reads the
// results back from g, pumps and calc. Nothing is cleared between two Calculate calls, so a test
// that loops over cases must reset what the previous case left behind.
struct Rates : ::testing::Test {
    GameData g;
    HoneypumpData pumps;
    // Owns the generators, because calc.GeneratorList holds only raw pointers. With unique_ptr the
    // objects stay at their address when this vector grows.
    std::vector<std::unique_ptr<Generator>> owned;
    CalculatorManager calc;

    void SetUp() override {
        calc._gameData = &g;
        calc._honeypumpData = &pumps;
    }
    // A generator whose effect is exactly `effect`: Adition with one level of that revenue.
    Generator& Add(GeneratorType type, double effect) {
        auto gen = std::make_unique<Generator>();
        gen->name = "g" + std::to_string(owned.size());
        gen->_gameData = &g;
        gen->generatorType = type;
        gen->generatorCalculationType = GeneratorCalculationType::Adition;
        gen->Revenue = effect;
        gen->Owned = 1;
        gen->OwnedMax = 10;
        // The raw pointer is taken before the move below. Moving the unique_ptr leaves it null but
        // does not move the Generator, so the registered address stays valid.
        calc.GeneratorList.push_back(gen.get());
        owned.push_back(std::move(gen));
        return *owned.back();
    }
};

}  // namespace

// The multipliers start at stale values (5, 7, 2) to prove that Calculate overwrites them instead
// of building on them. Each bee makes 2 honey per minute: 100 bees give 200, which at 0.3 each is
// 60 money per minute and 1 per tick of one second. MaxProduceBeesMultiplier goes back to 0, not
// 1, and an empty slot list is filled to four.
TEST_F(Rates, NoGeneratorsGiveTheBaseRates) {
    g.producedBees = 100;
    g.PreisProHoney = 0.3;
    g.HoneyMultiplier = 5;
    g.PumpenMultiplier = 7;
    g.MaxProduceBeesMultiplier = 2;
    calc.Calculate();
    EXPECT_EQ(g.HoneyRatePerMinute, 200);
    EXPECT_DOUBLE_EQ(g.HoneyRatePerTick, 200.0 / 60);
    EXPECT_DOUBLE_EQ(g.MoneyRatePerMinute, 60);
    EXPECT_DOUBLE_EQ(g.MoneyRatePerTick, 1);
    EXPECT_DOUBLE_EQ(g.HoneyValue, 0.3);
    EXPECT_EQ(g.MoneyMultiplier, 1);
    EXPECT_EQ(g.HoneyMultiplier, 1);
    EXPECT_EQ(g.PumpenMultiplier, 1);
    EXPECT_EQ(g.MaxProduceBeesMultiplier, 0);
    EXPECT_EQ(g.produceBeesPerTick, 0);
    EXPECT_EQ(g.beesRatePerMinute, 0);
    EXPECT_EQ(g.ProduceBeesPerClick, 1);
    EXPECT_EQ(g.ProduceBeesTimeFactor, 3.0f);
    EXPECT_EQ(pumps.SlottListe.size(), 4u);
    EXPECT_DOUBLE_EQ(calc.moneyRate, 0.3);
}

// Each effect raises the running rate: 200 * 1.5 = 300, then 300 * 1.2 = 360. Adding the effects
// first would give 200 * 1.7 = 340 and fail here.
TEST_F(Rates, HoneyMultipliersCompoundInListOrder) {
    g.producedBees = 100;
    Add(GeneratorType::HoneyMultiplier, 0.5);
    Add(GeneratorType::HoneyMultiplier, 0.2);
    calc.Calculate();
    EXPECT_DOUBLE_EQ(g.HoneyRatePerMinute, 360);
    EXPECT_EQ(calc.honeyRate, g.HoneyRatePerMinute);
}

// The money effects are multiplied together and the product is raised to at least 1: 1.5 * 2 = 3,
// while 0 * 5 = 0 becomes 1. HoneyValue contains the multiplier but not the prestige factor. In
// the last case the honey value is 0.6, and the rate is 200 * 0.6 * 0.5 = 60.
TEST_F(Rates, MoneyMultiplierAndPrestigeFactor) {
    struct Case {
        std::vector<double> effects;
        double prestige;
        double m;
    };
    const Case cases[] = {
        {{1.5, 2}, 1, 3},
        {{0.8}, 1, 1},      // lifted to 1
        {{0, 5}, 1, 1},     // a zero effect discards the others
        {{2}, 0.5, 2},      // a prestige factor below 1 lowers the rate
    };
    for (const Case& c : cases) {
        // The pointer list is emptied before the owners, so it never holds pointers to destroyed
        // generators.
        calc.GeneratorList.clear();
        owned.clear();
        // Assigning a fresh GameData keeps the object's address, so calc._gameData stays valid.
        // Without the reset, values of one case would leak into the next.
        g = GameData{};
        g.producedBees = 100;
        g.PreisProHoney = 0.3;
        g.PrestigFactor = c.prestige;
        for (double e : c.effects) Add(GeneratorType::MoneyMultiplier, e);
        calc.Calculate();
        EXPECT_DOUBLE_EQ(g.MoneyMultiplier, c.m);
        EXPECT_DOUBLE_EQ(g.HoneyValue, c.m * 0.3);
        EXPECT_DOUBLE_EQ(g.MoneyRatePerMinute, 200 * 0.3 * c.m * c.prestige);
    }
}

TEST_F(Rates, BeesPerTickPerMinuteAndPerTap) {
    struct Case {
        double autoSum, tapSum;
        double perTick, perMinute, perClick;
    };
    const Case cases[] = {
        {120, 0.4, 2, 480, 1},
        {0, 3.7, 0, 0, 3.7},  // no rounding of the tap sum
        {30, 0, 0.5, 120, 1},
    };
    for (const Case& c : cases) {
        calc.GeneratorList.clear();
        owned.clear();
        Add(GeneratorType::BeeAutoklicker, c.autoSum);
        Add(GeneratorType::BeeProdButton, c.tapSum);
        calc.Calculate();
        EXPECT_DOUBLE_EQ(g.produceBeesPerTick, c.perTick);
        EXPECT_DOUBLE_EQ(g.beesRatePerMinute, c.perMinute);
        EXPECT_DOUBLE_EQ(g.ProduceBeesPerClick, c.perClick);
    }
}

// The cooldown is (100 - sum) * 0.03 seconds, so a sum of 50 gives 1.5. The expected values are
// written as float expressions and compared exactly, so summing in double, or rearranging the
// formula, can change the last bit and break the 0.1 + 0.2 case.
TEST_F(Rates, CooldownFromTheSinglePrecisionBuildTimeSum) {
    struct Case {
        std::vector<double> effects;
        float cooldown;
    };
    const Case cases[] = {
        {{}, 3.0f},
        {{50}, 1.5f},
        {{100}, 0.0f},
        {{60, 60}, (100.0f - 120.0f) * 0.03f},  // negative: the button treats it as elapsed
        {{0.1, 0.2}, (100.0f - (0.1f + 0.2f)) * 0.03f},
        {{-5}, 3.0f},  // a sum that is not above 0 keeps the base cooldown
    };
    for (const Case& c : cases) {
        calc.GeneratorList.clear();
        owned.clear();
        for (double e : c.effects) Add(GeneratorType::BeeBuildTime, e);
        calc.Calculate();
        EXPECT_EQ(g.ProduceBeesTimeFactor, c.cooldown) << c.effects.size();
    }
}

// The effect is rounded to a whole number and added to the four base slots. A half goes to the
// even neighbour: 2.5 becomes 2 and gives 6 slots, while 3.5 becomes 4 and gives 8. Rounding
// halves up would give 7 for 2.5.
TEST_F(Rates, PumpSlotEffectsRoundHalfToEven) {
    struct Case {
        double effect;
        size_t slots;
    };
    const Case cases[] = {{2.5, 6}, {3.5, 8}, {2.4999, 6}, {2.6, 7}, {0.5, 4}, {1.5, 6}};
    for (const Case& c : cases) {
        calc.GeneratorList.clear();
        owned.clear();
        // Calculate does not shorten an existing list, so the 8 slots of the second case would
        // otherwise still be there in the third, which expects 6.
        pumps.SlottListe.clear();
        Add(GeneratorType::PumpenSlott, c.effect);
        calc.Calculate();
        EXPECT_EQ(pumps.SlottListe.size(), c.slots) << c.effect;
    }
    EXPECT_EQ(RoundHalfToEven(-2.5), -2);
    EXPECT_EQ(RoundHalfToEven(-3.5), -4);
}

// The target is 4 plus the rounded effect. Slot ids are rewritten from the position in the list,
// so gaps and duplicates in the old ids disappear, while each entry keeps its pump and its place.
// Installed pumps must survive both the growth and a target smaller than the list.
TEST_F(Rates, SlotListGrowsWithEmptySlotsAndIsRenumbered) {
    struct Case {
        std::vector<HoneyPumpSlott> before;
        double extra;
        std::vector<HoneyPumpSlott> after;
    };
    const Case cases[] = {
        // Three entries, target 6: three empty slots appended, all renumbered 0..5.
        {{{5, 1}, {9, 2}, {1, 0}}, 2, {{0, 1}, {1, 2}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}},
        // Seven entries, target 4: nothing removed, renumbered 0..6.
        {{{3, 1}, {3, 1}, {3, 0}, {3, 0}, {3, 0}, {3, 0}, {3, 2}}, 0,
         {{0, 1}, {1, 1}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 2}}},
        // A fresh game's single slot with pump 1 keeps its pump.
        {{{0, 1}}, 0, {{0, 1}, {1, 0}, {2, 0}, {3, 0}}},
    };
    for (const Case& c : cases) {
        calc.GeneratorList.clear();
        owned.clear();
        if (c.extra != 0) Add(GeneratorType::PumpenSlott, c.extra);
        pumps.SlottListe = c.before;
        calc.Calculate();
        EXPECT_EQ(pumps.SlottListe, c.after);
    }
}

// Neither 1e12 nor NaN can be converted to an int, so both count as 0 and only the third generator
// adds a slot: 4 + 1 = 5. The second Calculate checks that the message isn't repeated on every
// recalculation; two bad generators and two runs together leave a single line.
TEST_F(Rates, PumpSlotEffectOutsideTheIntRangeCountsAsNoSlotAndLogsOnce) {
    engine::Log::StartCapture();
    Add(GeneratorType::PumpenSlott, 1e12);
    Add(GeneratorType::PumpenSlott, std::numeric_limits<double>::quiet_NaN());
    Add(GeneratorType::PumpenSlott, 1);
    calc.Calculate();
    calc.Calculate();
    engine::Log::StopCapture();
    EXPECT_EQ(pumps.SlottListe.size(), 5u);
    size_t lines = 0;
    for (const auto& l : engine::Log::Captured()) lines += l.find("outside the int range") != std::string::npos;
    EXPECT_EQ(lines, 1u);
}

// The -1 is a marker that lasts only while nothing writes TotalRevenue, so finding it afterwards
// shows that the calculation left these two generator types alone. The honey rate also stays at
// the plain 10 * 2 = 20.
TEST_F(Rates, PumpAndStockGeneratorsAreNotAskedForTheirEffect) {
    Generator& pump = Add(GeneratorType::Honeypump, 5);
    Generator& stock = Add(GeneratorType::BeestockMultiplier, 5);
    pump.TotalRevenue = -1;
    stock.TotalRevenue = -1;
    g.producedBees = 10;
    calc.Calculate();
    EXPECT_EQ(pump.TotalRevenue, -1);
    EXPECT_EQ(stock.TotalRevenue, -1);
    EXPECT_EQ(g.HoneyRatePerMinute, 20);
}

// Both events are static and outlive the scene, so a subscription left behind would reach into
// later tests. g and pumps are declared outside the inner block to outlive the component that
// points to them; the block destroys the scene before the final check that no event still has a
// subscriber.
TEST(CalculatorManagerEvents, SubscribesOncePerEnableAndRecalculatesOnBothEvents) {
    GameData g;
    HoneypumpData pumps;
    {
        engine::Scene scene;
        auto& calc = scene.CreateObject("CalculatorManager").AddComponent<CalculatorManager>();
        calc._gameData = &g;
        calc._honeypumpData = &pumps;
        scene.Begin();
        // Disabling and enabling again must end with one subscriber per event. If enabling
        // subscribed without disabling having unsubscribed, the counts below would be 2.
        calc.gameObject().SetActive(false);
        calc.gameObject().SetActive(true);
        EXPECT_EQ(GameManager::OnUpdateUiE.SubscriberCount(), 1u);
        EXPECT_EQ(GeneratorUi::OnBuyGeneratorE.SubscriberCount(), 1u);

        scene.Frame(0.016f);  // first frame: Start runs Calculate
        EXPECT_EQ(g.HoneyRatePerMinute, 0);
        g.producedBees = 10;
        GameManager::OnUpdateUiE.Raise();
        EXPECT_EQ(g.HoneyRatePerMinute, 20);
        g.producedBees = 20;
        GeneratorUi::OnBuyGeneratorE.Raise();
        EXPECT_EQ(g.HoneyRatePerMinute, 40);
    }
    EXPECT_TRUE(engine::EventBase::NonEmptyEvents().empty());
}
