// Generator: price under the reducers, affordability, purchase and effect.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/GameData.h"
#include "core/Generator.h"

using namespace IdleEngine::Generators;

namespace {
// Builds a generator whose next price is 100 × 1.5^Owned before reducers. It keeps a pointer to g,
// so g must outlive it.
Generator MakeGenerator(GameData& g, GeneratorCalculationType calc = GeneratorCalculationType::Adition) {
    Generator gen;
    gen.name = "TestGen";
    gen._gameData = &g;
    gen.generatorCalculationType = calc;
    gen.BaseCost = 100;
    gen.CostFactor = 1.5;
    gen.OwnedMax = 10;
    return gen;
}
}  // namespace

// Two owned levels give a base price of 100 × 1.5² = 225. The research reducer halves it to 112.5,
// and adding just one of the other two changes nothing. All three together quarter it to 56.25,
// and the global factor 0.8 then makes 45.
TEST(Generator, NextPriceUnderTheReducers) {
    struct Case {
        bool research, pump, stock;
        double global;
        double price;
    };
    const Case cases[] = {
        {false, false, false, 1, 225},   {true, false, false, 1, 112.5}, {true, true, false, 1, 112.5},
        {true, false, true, 1, 112.5},   {true, true, true, 1, 56.25},   {true, true, true, 0.8, 45},
        // The other two reducers alone do not touch generator prices.
        {false, true, true, 1, 225},
    };
    for (const Case& c : cases) {
        GameData g;
        g.reducePreisForResearch = c.research;
        g.reducePresForHoneypump = c.pump;
        g.reducePreisForBeeStock = c.stock;
        g.globalPriceReducer = c.global;
        Generator gen = MakeGenerator(g);
        gen.Owned = 2;
        EXPECT_DOUBLE_EQ(gen.UpdateNextBiuildCosts(), c.price) << c.research << c.pump << c.stock << " " << c.global;
        // The call also stores its result in the field, and repeating it gives the same price, so
        // the reducers are not applied a second time to an already reduced amount.
        EXPECT_EQ(gen.NextBuildCostForOne, gen.UpdateNextBiuildCosts());
    }
}

TEST(Generator, APriceBeyondTheDoublesIsTheLargestAmount) {
    // 0/0 at a cost factor of 1, and powers that overflow far up the ladder (their difference
    // was NaN, which a save then carried): no such price is NaN, and none is affordable.
    struct Case {
        const char* what;
        double costFactor;
        int owned;
        double baseCost, price;
    };
    const double kMax = std::numeric_limits<double>::max();
    const Case cases[] = {
        {"cost factor 1", 1, 2, 10, kMax},
        {"powers overflow", 1.15, 6000, 10, kMax},
        {"free, however far up", 1.15, 6000, 0, 0},
    };
    for (const Case& c : cases) {
        GameData g;
        // Far more than any ordinary price but still below the largest double, so a price of kMax
        // must be refused.
        g.Money = 1e300;
        Generator gen = MakeGenerator(g);
        gen.CostFactor = c.costFactor;
        gen.Owned = c.owned;
        // Above the 6000 levels owned, so a refusal comes from the price and not from the level
        // limit.
        gen.OwnedMax = 10000;
        gen.BaseCost = c.baseCost;
        EXPECT_EQ(gen.UpdateNextBiuildCosts(), c.price) << c.what;
        // Only the free generator can be built: a base cost of 0 must give 0 even where the powers
        // overflow.
        EXPECT_EQ(gen.CanBuild(g), c.price == 0) << c.what;
    }
}

TEST(Generator, PurchaseTakesTheStoredPriceAndCountsPoints) {
    struct Case {
        Currency currency;
        double money, diamonds;
        int owned;
        bool bought;
    };
    const Case cases[] = {
        {Currency::Gold, 225, 0, 2, true},        // exactly the price: bought, leaves 0
        {Currency::Gold, 224.99, 1e9, 2, false},  // diamonds do not pay for gold
        {Currency::Diamond, 0, 225, 2, true},
        {Currency::Currency3, 1e9, 1e9, 2, false},
        {Currency::Gold, 1e9, 0, 10, false},      // at OwnedMax
    };
    for (const Case& c : cases) {
        GameData g;
        g.Money = c.money;
        g.Diamonds = c.diamonds;
        g.DiamondPiggyBank = 4;
        g.EngeenirigPoints = 6;
        Generator gen = MakeGenerator(g);
        gen.currency = c.currency;
        gen.Owned = c.owned;
        // Buy charges the stored price, so it has to be computed for the chosen level first: 225
        // at two levels owned.
        gen.UpdateNextBiuildCosts();
        const double price = gen.NextBuildCostForOne;
        EXPECT_EQ(gen.CanBuild(g), c.bought);
        // Called even when CanBuild says no, because Buy must refuse by itself and leave level,
        // wallet, piggy bank and points alone.
        gen.Buy(g);
        // A purchase adds one level, one piggy bank diamond and one point, whichever currency
        // paid; a refusal adds nothing.
        const int step = c.bought ? 1 : 0;
        EXPECT_EQ(gen.Owned, c.owned + step);
        EXPECT_EQ(g.DiamondPiggyBank, 4 + step);
        EXPECT_EQ(g.EngeenirigPoints, 6 + step);
        EXPECT_EQ(g.Money, c.money - (c.bought && c.currency == Currency::Gold ? price : 0));
        EXPECT_EQ(g.Diamonds, c.diamonds - (c.bought && c.currency == Currency::Diamond ? price : 0));
        // The purchase does not recompute the price; the panel does.
        EXPECT_EQ(gen.NextBuildCostForOne, price);
    }
}

// Multiplication gives 1 + revenue × owned, so 0.1 at five levels is 1.5. Addition sums the
// revenue once per level, so 0.5 at three levels is also 1.5, and zero or negative levels give 0.
// An unknown type gives 0 as well.
TEST(Generator, EffectByCalculationType) {
    struct Case {
        GeneratorCalculationType calc;
        double revenue;
        int owned;
        double effect, total;  // total after the call (previous total was 7)
    };
    const Case cases[] = {
        {GeneratorCalculationType::Multiplication, 0.1, 5, 1.5, 1.5},
        {GeneratorCalculationType::Multiplication, 0.1, 0, 1, 7},  // keeps the previous total
        {GeneratorCalculationType::Adition, 0.5, 3, 1.5, 1.5},
        {GeneratorCalculationType::Adition, 0.5, 0, 0, 0},
        {GeneratorCalculationType::Adition, 0.5, -2, 0, 0},
        {static_cast<GeneratorCalculationType>(9), 0.5, 3, 0, 0},
    };
    for (const Case& c : cases) {
        GameData g;
        Generator gen = MakeGenerator(g, c.calc);
        gen.Revenue = c.revenue;
        gen.Owned = c.owned;
        // A nonzero previous total separates the case that keeps it (multiplication with nothing
        // owned) from those that overwrite it with 0.
        gen.TotalRevenue = 7;
        EXPECT_DOUBLE_EQ(gen.Calculate(), c.effect) << static_cast<int>(c.calc) << " owned " << c.owned;
        EXPECT_DOUBLE_EQ(gen.TotalRevenue, c.total);
    }
    // Repeated addition, not a product: 0.1 added three times is not 0.1 * 3.
    GameData g;
    Generator gen = MakeGenerator(g);
    gen.Revenue = 0.1;
    gen.Owned = 3;
    EXPECT_EQ(gen.Calculate(), 0.1 + 0.1 + 0.1);
}

TEST(Generator, SnapshotCarriesNameLevelAndPrice) {
    GameData g;
    Generator gen = MakeGenerator(g);
    gen.Owned = 4;
    // Deliberately not the price that level 4 would compute (506.25), so a restore that
    // recalculated instead of copying would fail.
    gen.NextBuildCostForOne = 0.1;
    const auto snap = gen.GetRestorableData();
    EXPECT_EQ(snap.Id, "TestGen");
    Generator other = MakeGenerator(g);
    other.SetRestorableData(snap);
    EXPECT_EQ(other.Owned, 4);
    EXPECT_EQ(other.NextBuildCostForOne, 0.1);
}
