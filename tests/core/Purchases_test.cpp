// The core purchases: each takes its price only when the wallet holds it, changes its record and
// raises its event once, after the caller's answer to the payment.
#include "core/Purchases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/Generator.h"

using IdleEngine::Generators::Currency;
using IdleEngine::Generators::Generator;

namespace {

// What one purchase left behind, in the order it happened.
struct Trace {
    // Declared before the connections, so it exists before a callback can write to it and is
    // destroyed after them. The callbacks hold this object's address, so a Trace must stay where
    // it was created.
    std::vector<std::string> steps;
    engine::ScopedConnection warp = rules::OnBuyedTimeWarpE.Subscribe(this, [this](int h) { steps.push_back("warp " + std::to_string(h)); });
    engine::ScopedConnection cars = rules::OnBuyedSpeedCarBonusE.Subscribe(this, [this](int n) { steps.push_back("cars " + std::to_string(n)); });
    engine::ScopedConnection levels = rules::OnBuyGeneratorE.Subscribe(this, [this] { steps.push_back("level"); });
};

// Both boosters must charge first, then run the caller's answer, then raise their event. A refusal
// does none of the three.
TEST(Purchases, DiamondBoostersTakeThePriceOnlyWhenHeldAndAnswerBeforeTheEvent) {
    struct Case {
        const char* what;
        double diamonds;
        bool bought;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {"exactly the price", 20, true, {"paid", "warp 4", "paid", "cars 6"}},
        {"one short", 19.5, false, {}},
    };
    for (const Case& c : cases) {
        Trace trace;
        GameData data;
        data.Diamonds = c.diamonds;
        // Stays at -1 if the answer never runs. After a purchase it must be 0, which proves that
        // the 20 diamonds were gone before the answer was called.
        double seen = -1;  // the diamonds as the answer to the payment finds them
        auto paid = [&] {
            seen = data.Diamonds;
            trace.steps.push_back("paid");
        };
        EXPECT_EQ(rules::BuyTimeWarp(data, 4, 20, paid), c.bought) << c.what;
        EXPECT_EQ(seen, c.bought ? 0 : -1) << c.what;
        // The wallet is refilled so that the second booster meets the same balance; the trace runs
        // on, which is why the expected steps list both purchases.
        data.Diamonds = c.diamonds;
        EXPECT_EQ(rules::BuySpeedCars(data, 6, 20, paid), c.bought) << c.what;
        EXPECT_EQ(data.Diamonds, c.bought ? 0 : c.diamonds) << c.what;
        EXPECT_EQ(trace.steps, c.steps) << c.what;
    }
}

TEST(Purchases, AReducerIsBoughtOnceForItsPriceAndSetsOnlyItsOwnFlag) {
    GameData data;
    // Research costs 2000, which leaves 500: too little for the pump reducer at 1000, so that
    // refusal is about the price and the repeated Research one is about ownership.
    data.Diamonds = 2500;
    EXPECT_TRUE(rules::BuyReducer(data, ReducerType::Research));
    EXPECT_EQ(data.Diamonds, 500);
    EXPECT_TRUE(data.reducePreisForResearch);
    EXPECT_FALSE(data.reducePresForHoneypump || data.reducePreisForBeeStock);
    EXPECT_FALSE(rules::BuyReducer(data, ReducerType::Research)) << "owned: a second one only takes diamonds";
    EXPECT_FALSE(rules::BuyReducer(data, ReducerType::HoneyPump)) << "1000 needed";
    EXPECT_EQ(data.Diamonds, 500);
    EXPECT_FALSE(data.reducePresForHoneypump);
    // A type outside the enum is refused without taking diamonds.
    EXPECT_FALSE(rules::BuyReducer(data, static_cast<ReducerType>(7)));
    EXPECT_EQ(data.Diamonds, 500);
}

// Ten is all or nothing: 11,000 would pay for nine levels, yet none is bought. Max takes what the
// money covers: 500 buys levels at 100, 150 and 225, leaving 25, short of the fourth at 337.5. A
// refusal still raises the event once.
TEST(Purchases, GeneratorLevelsAreBoughtAllOrNoneWithTheEventAfterEachAndOnceForARefusal) {
    struct Case {
        const char* what;
        BuyAmount amount;
        double money;
        int levels;
        size_t events;
    };
    // Levels cost 100, 150, 225, ... (1.5 each); ten of them 11,333.2.
    const Case cases[] = {
        {"one", BuyAmount::One, 100, 1, 1},
        {"one, short", BuyAmount::One, 99, 0, 1},
        {"ten", BuyAmount::Ten, 11'400, 10, 10},
        {"ten, short of the tenth", BuyAmount::Ten, 11'000, 0, 1},
        {"as many as paid", BuyAmount::Max, 500, 3, 3},
    };
    for (const Case& c : cases) {
        Trace trace;
        GameData data;
        data.Money = c.money;
        Generator gen;
        gen._gameData = &data;
        gen.currency = Currency::Gold;
        gen.BaseCost = 100;
        gen.CostFactor = 1.5;
        gen.OwnedMax = 20;
        gen.UpdateNextBiuildCosts();
        // Planned before buying, since the purchase changes the level and the money that the plan
        // is worked out from.
        const GeneratorPurchase plan = PlanPurchase(gen, data, c.amount);
        EXPECT_EQ(rules::BuyGeneratorLevels(gen, data, c.amount), c.levels) << c.what;
        EXPECT_EQ(gen.Owned, c.levels) << c.what;
        EXPECT_EQ(trace.steps.size(), c.events) << c.what;
        // Levels are paid one by one while the plan holds a single sum, so the comparison allows
        // for rounding.
        EXPECT_DOUBLE_EQ(data.Money, c.levels ? c.money - plan.price : c.money) << c.what;
        EXPECT_EQ(data.EngeenirigPoints, c.levels) << c.what;
    }
}

}  // namespace
