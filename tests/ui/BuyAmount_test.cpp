// Buying ten or as many as the money pays for: the total is what that many single purchases
// charge, level by level, and a tap (or a held button) buys exactly those; the maximum caps it;
// dimmed buttons tell the wait at the money rate, refreshed on the tick.
#include "core/BuyAmount.h"

#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "core/GameData.h"
#include "production/GameManager.h"
#include "core/Generator.h"
#include "ui/BuyAmountUi.h"
#include "ui/GeneratorUi.h"
#include "ui/NumberFormatter.h"
#include "ui/TimeToAfford.h"

namespace {

using IdleEngine::Generators::Currency;
using IdleEngine::Generators::Generator;

struct Single {
    int count = 0;
    double spent = 0;  // the prices charged, summed in order
    double left = 0;   // the wallet afterwards
};

// What single purchases do, as the panel makes them: the next price, then Buy, up to `most`.
Single BuySingly(Generator gen, GameData data, int most) {
    gen._gameData = &data;
    Single s;
    for (int i = 0; i < most; ++i) {
        gen.UpdateNextBiuildCosts();
        if (!gen.CanBuild(data)) break;
        s.spent += gen.NextBuildCostForOne;
        gen.Buy(data);
        ++s.count;
    }
    s.left = gen.currency == Currency::Diamond ? data.Diamonds : data.Money;
    return s;
}

Generator MakeGenerator(double baseCost, double factor, int owned, int ownedMax, Currency currency = Currency::Gold) {
    Generator g;
    g.name = "G";
    g.BaseCost = baseCost;
    g.CostFactor = factor;
    g.Owned = owned;
    g.OwnedMax = ownedMax;
    g.currency = currency;
    return g;
}

TEST(BuyAmount, TotalsAreWhatThatManySinglePurchasesCharge) {
    struct Case {
        double baseCost, factor;
        int owned, ownedMax;
        bool reducers;
    };
    // Factors whose powers round, reducers that scale each level, levels late in the series.
    const Case cases[] = {{4, 1.07, 0, 50, false}, {15, 1.35, 3, 25, true}, {0.1, 1.15, 40, 200, false},
                          {1e9, 3, 20, 60, true}, {7, 0.9, 0, 30, false}};
    for (const Case& c : cases) {
        GameData data;
        data.Money = 1e300;
        data.reducePreisForResearch = c.reducers;
        data.reducePreisForBeeStock = c.reducers;
        data.globalPriceReducer = c.reducers ? 0.8 : 1;
        Generator gen = MakeGenerator(c.baseCost, c.factor, c.owned, c.ownedMax);
        gen._gameData = &data;
        for (BuyAmount amount : {BuyAmount::One, BuyAmount::Ten, BuyAmount::Max}) {
            const GeneratorPurchase plan = PlanPurchase(gen, data, amount);
            const Single single = BuySingly(gen, data, plan.count);
            EXPECT_EQ(single.count, plan.count) << c.baseCost;
            EXPECT_EQ(plan.price, single.spent) << c.baseCost << " x" << plan.count;  // exactly, not nearly
            EXPECT_TRUE(plan.affordable);
        }
        EXPECT_EQ(PlanPurchase(gen, data, BuyAmount::Max).count, c.ownedMax - c.owned);
        EXPECT_EQ(gen.Owned, c.owned) << "planning buys nothing";
    }
}

// Max is the number of single purchases the money pays for, capped by the maximum; ten is
// affordable exactly when ten single purchases go through, even with the money at the total.
TEST(BuyAmount, MaxAndTenFollowTheSinglePurchasesTheMoneyPays) {
    Generator gen = MakeGenerator(10, 1.15, 0, 12);
    GameData data;
    gen._gameData = &data;
    const double ten = BuySingly(gen, [] {
        GameData rich;
        rich.Money = 1e9;
        return rich;
    }(), 10).spent;
    for (double money : {0.0, 9.99, 10.0, 25.0, 100.0, ten, std::nextafter(ten, 0.0), 1e9}) {
        data.Money = money;
        const Single single = BuySingly(gen, data, 1000);
        const GeneratorPurchase max = PlanPurchase(gen, data, BuyAmount::Max);
        EXPECT_EQ(max.affordable, single.count > 0) << money;
        EXPECT_EQ(max.count, std::max(1, single.count)) << money;
        EXPECT_LE(max.count, 12);
        if (single.count > 0) {
            EXPECT_EQ(max.price, single.spent) << money;
        }
        const GeneratorPurchase tenPlan = PlanPurchase(gen, data, BuyAmount::Ten);
        EXPECT_EQ(tenPlan.count, 10);
        EXPECT_EQ(tenPlan.price, ten);
        EXPECT_EQ(tenPlan.affordable, single.count >= 10) << money;
    }
    // Near the maximum, ten is what is left.
    gen.Owned = 9;
    data.Money = 1e9;
    EXPECT_EQ(PlanPurchase(gen, data, BuyAmount::Ten).count, 3);
    gen.Owned = 12;
    EXPECT_EQ(PlanPurchase(gen, data, BuyAmount::Ten).count, 0);
    EXPECT_FALSE(PlanPurchase(gen, data, BuyAmount::Max).affordable);
}

TEST(BuyAmount, EachCurrencyPaysFromItsOwnWallet) {
    GameData data;
    data.Money = 1e9;
    data.Diamonds = 25;
    Generator gems = MakeGenerator(10, 2, 0, 10, Currency::Diamond);
    gems._gameData = &data;
    EXPECT_EQ(PlanPurchase(gems, data, BuyAmount::Max).count, 1);  // 10, then 20 is more than the 15 left
    EXPECT_FALSE(PlanPurchase(gems, data, BuyAmount::Ten).affordable);
    Generator never = MakeGenerator(1, 2, 0, 10, Currency::Currency3);
    never._gameData = &data;
    EXPECT_FALSE(PlanPurchase(never, data, BuyAmount::One).affordable);
    EXPECT_FALSE(PlanPurchase(never, data, BuyAmount::Max).affordable);
}

// The panels on a page with the amount switch.
struct AmountPanelTest : paneltest::PanelFixture {
    BuyAmountUi* picker = nullptr;
    int purchases = 0;
    engine::ConnectionList connections;
    void BuildPanels() {
        game::Content c;
        c.generators = {paneltest::Entry("Cheap", 10, 35), paneltest::Entry("Dear", 1e6, 10)};
        c.tiers = {{"tier_one", 3, {"Cheap", "Dear"}}};
        Build(std::move(c));
        picker = &canvas->AddChild("Picker").AddComponent<BuyAmountUi>();
        for (GeneratorUi* ui : canvas->GetComponentsInChildren<GeneratorUi>(true)) ui->buyAmount = picker;
        connections += GeneratorUi::OnBuyGeneratorE.Subscribe(this, [this] { ++purchases; });
    }
    void TearDown() override {
        connections.Clear();
        PanelFixture::TearDown();
    }
    GameData& g() { return context.gameData; }
    Generator& Gen(const char* name) { return *context.FindGenerator(name); }
    std::string Button(const std::string& gen) { return gen + "/GeneratorUi/buttonPanel/UpdateButton"; }
    std::string Caption(const std::string& gen) { return Get<engine::Text>(Button(gen) + "/BuyLabel").text; }
    std::string Price(const std::string& gen) { return Get<engine::Text>(Button(gen) + "/NextPrice").text; }
};

TEST_F(AmountPanelTest, TenAndMaxBuyWhatTheButtonPrices) {
    BuildPanels();
    g().Money = 5000;
    Begin();
    EXPECT_EQ(Caption("Cheap"), "gen_buy");  // the default: one level, as designed
    EXPECT_EQ(Price("Cheap"), NumberFormatter::IdleNumbers(10));

    picker->Choose(BuyAmount::Ten);
    const Single ten = BuySingly(Gen("Cheap"), g(), 10);
    EXPECT_EQ(Caption("Cheap"), "gen_buy \u00d710");
    EXPECT_EQ(Price("Cheap"), NumberFormatter::IdleNumbers(ten.spent));
    EXPECT_EQ(Tap(Button("Cheap")), "UpdateButton");
    EXPECT_EQ(Gen("Cheap").Owned, 10);
    EXPECT_EQ(g().Money, ten.left);
    EXPECT_EQ(purchases, 10) << "one announcement per level, as single taps make";
    EXPECT_EQ(g().EngeenirigPoints, 10);

    picker->Choose(BuyAmount::Max);
    const Single max = BuySingly(Gen("Cheap"), g(), 100);
    ASSERT_GT(max.count, 1);
    EXPECT_EQ(Caption("Cheap"), "gen_buy \u00d7" + std::to_string(max.count));
    Tap(Button("Cheap"));
    EXPECT_EQ(Gen("Cheap").Owned, 10 + max.count);
    EXPECT_EQ(g().Money, max.left);

    // Ten not affordable: dimmed, and the click itself buys nothing (not even one).
    picker->Choose(BuyAmount::Ten);
    EXPECT_FALSE(Get<engine::Button>(Button("Cheap")).interactable);
    const int owned = Gen("Cheap").Owned;
    Get<GeneratorUi>("Cheap/GeneratorUi").OnUpdateClick();
    EXPECT_EQ(Gen("Cheap").Owned, owned);
}

TEST_F(AmountPanelTest, HoldingBuysTheChosenAmountEachTime) {
    BuildPanels();
    g().Money = 1e12;
    Begin();
    picker->Choose(BuyAmount::Ten);
    Pointer().Press(Centre(Button("Cheap")));
    for (int i = 0; i < 30; ++i) scene->Frame(1.f / 60);  // 0.5 s: the first repeat
    EXPECT_EQ(Gen("Cheap").Owned, 10);
    for (int i = 0; i < 8; ++i) scene->Frame(1.f / 60);  // 0.125 s more
    EXPECT_EQ(Gen("Cheap").Owned, 20);
    for (int i = 0; i < 60; ++i) scene->Frame(1.f / 60);
    EXPECT_EQ(Gen("Cheap").Owned, 35) << "ten more would pass the maximum: only what is left";
    Pointer().Release(Centre(Button("Cheap")));
}

TEST_F(AmountPanelTest, DimmedButtonsTellTheWaitAndRefreshOnTheTick) {
    BuildPanels();
    g().Money = 400000;
    g().MoneyRatePerMinute = 60 * 1000;  // 1000 a second
    Begin();
    GameManager::OnUpdateUiE.Raise();
    EXPECT_EQ(Caption("Dear"), TimeToAffordText(600.0, nullptr));
    EXPECT_EQ(Caption("Dear"), "in 10 m");
    // Between ticks the caption stands, however the money moves.
    g().Money = 999000;
    for (int i = 0; i < 10; ++i) scene->Frame(1.f / 60);
    EXPECT_EQ(Caption("Dear"), "in 10 m");
    GameManager::OnUpdateUiE.Raise();
    EXPECT_EQ(Caption("Dear"), "in 1 s");
    g().MoneyRatePerMinute = 0;
    GameManager::OnUpdateUiE.Raise();
    EXPECT_EQ(Caption("Dear"), "\u2014");
    // With ten chosen, the wait is for all ten; the amount leads.
    picker->Choose(BuyAmount::Ten);
    EXPECT_EQ(Caption("Dear"), "\u00d710 \u2014");
    g().Money = 1e6;
    picker->Choose(BuyAmount::One);
    EXPECT_EQ(Caption("Dear"), "gen_buy");  // affordable: the caption as designed
}

}  // namespace
