// GameManager: one tick's steps, batches and the per-frame countdown.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/GameData.h"
#include "production/GameManager.h"
#include "production/ProductData.h"
#include "production/StatisticData.h"

namespace {

// Fixture for a GameManager used without a scene: tests call CalculatedProgressionPerTick or
// Update directly and look at the changes in g and stats. OnUpdateUiE serves as the probe for
// completed work, since raised goes up by one each time the manager announces a batch. Product 2
// is in production, so the honey statistics go to a record with that id.
struct Ticks : ::testing::Test {
    GameData g;
    ProductData products;
    StatisticData stats;
    GameManager gm;
    int raised = 0;

    void SetUp() override {
        gm._gameData = &g;
        gm._productData = &products;
        gm._statisticData = &stats;
        products.ProductIdInSlott = 2;
        raisedConnection = GameManager::OnUpdateUiE.Subscribe(this, [this] { ++raised; });
    }
    // Declared last and therefore destroyed first: the callback writes to raised, and the static
    // event lives longer than this fixture.
    engine::ScopedConnection raisedConnection;
};

}  // namespace

// Bees are added whenever the count is below the cap before the step, and the sum isn't cut back.
// So 299 becomes 301 with a cap of 300, and the next tick adds nothing; the overshoot stays below
// one tick's production. With a cap of 0 an empty farm stays empty. The lifetime total grows by
// exactly the bees added.
TEST_F(Ticks, BeeStepTestsTheCapBeforeAdding) {
    struct Case {
        double bees, cap, perTick;
        double after1, after2;
    };
    const Case cases[] = {
        {299, 300, 2, 301, 301},  // passes the cap once, then stops
        {300, 300, 2, 300, 300},  // at the cap: nothing
        {100, 300, 2, 102, 104},
        {0, 0, 5, 0, 0},
    };
    for (const Case& c : cases) {
        g = GameData{};
        g.producedBees = c.bees;
        g.MaxProduceBees = c.cap;
        g.produceBeesPerTick = c.perTick;
        gm.CalculatedProgressionPerTick(1);
        EXPECT_EQ(g.producedBees, c.after1) << c.bees;
        gm.CalculatedProgressionPerTick(1);
        EXPECT_EQ(g.producedBees, c.after2) << c.bees;
        EXPECT_EQ(g.producedBeesAllTimes, c.after2 - c.bees);
    }
}

// Sixty ticks at 1 money and 0.5 honey give 60 and 30, on top of the 10 and 3 already there. All
// these numbers are exact in binary, so plain equality works. The event comes once for the whole
// batch, not once per tick.
TEST_F(Ticks, BatchAddsEveryRateAndRaisesOnce) {
    g.MoneyRatePerTick = 1;
    g.HoneyRatePerTick = 0.5;
    g.Money = 10;
    g.ofllineEarnedMoney = 3;
    gm.CalculatedProgressionPerTick(60);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(g.Money, 70);
    EXPECT_EQ(g.ProducedMoneyPerProduct, 60);
    EXPECT_EQ(g.ProducedMoneyAllTime, 60);
    EXPECT_EQ(g.ofllineEarnedMoney, 63);
    EXPECT_EQ(g.ProducedHoney, 30);
    EXPECT_EQ(g.ProducedHoneyAllTimes, 30);
    // The tick's honey goes to the product in production.
    ASSERT_EQ(stats.honeyProductStatisticsList.size(), 1u);
    EXPECT_EQ(stats.honeyProductStatisticsList[0].productid, 2);
    EXPECT_EQ(stats.honeyProductStatisticsList[0].earned, 30);
}

// With a count of zero or less the call has no effect at all: no event, no money, and not even an
// empty statistics record for the product.
TEST_F(Ticks, NoTicksNoEvent) {
    g.MoneyRatePerTick = 1;
    for (int n : {0, -1, -86400}) gm.CalculatedProgressionPerTick(n);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(g.Money, 0);
    EXPECT_TRUE(stats.honeyProductStatisticsList.empty());
}

// Nine seconds pass here but only two ticks run. A long frame isn't made up for with extra ticks,
// and the time beyond the countdown isn't carried into the next second.
TEST_F(Ticks, FrameClockRunsAtMostOneTickPerFrameAndDropsOvershoot) {
    g.MoneyRatePerTick = 1;
    // Frames of 3 s: the first only counts down, every later one runs exactly one tick.
    gm.Update(3);
    EXPECT_EQ(raised, 0);
    gm.Update(3);
    EXPECT_EQ(raised, 1);
    gm.Update(3);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(g.Money, 2);
}

TEST_F(Ticks, FirstTickComesAboutOneSecondIntoSixtyFpsPlay) {
    int frames = 0;
    // The limit of 200 frames ends the loop if no tick ever comes; the check on frames then fails
    // instead of the test hanging.
    while (raised == 0 && frames < 200) {
        gm.Update(1.0f / 60);
        ++frames;
    }
    // 60 frames bring the countdown to about 0; the tick runs on the frame after it reaches 0.
    EXPECT_GE(frames, 61);
    EXPECT_LE(frames, 62);
    // Ten seconds of frames give ten ticks, give or take the float countdown's last frame.
    for (int i = 0; i < 600; ++i) gm.Update(1.0f / 60);
    // raised still includes the tick from the loop above, so these bounds allow nine or ten more
    // ticks from the 600 frames.
    EXPECT_GE(raised, 10);
    EXPECT_LE(raised, 11);
}

// One manager runs 500 single ticks and the other one batch of 500, from equal starts and on
// separate records. Rates such as 0.1 and 1/3 are rounded at each addition, so a batch that
// computed total + 500 * rate would generally end on different bits. Any faster path for batches
// has to reproduce the step-by-step rounding.
TEST(TickBatch, EqualsThatManySingleTicksBitForBit) {
    struct Start {
        double bees, cap, perTick, earned, lastMax;
        bool hasRecord;
    };
    // In the second start, 290.05 bees gain 0.7 per tick and pass 300 on the 15th tick, so the
    // bees stop early while money and honey run on. Earned honey climbs from 5 by 0.1 per tick and
    // reaches the old maximum of 50 only around tick 450.
    const Start starts[] = {
        {0, 300, 0.1, 0, 0, false},       // a new product: the first tick creates the record
        {290.05, 300, 0.7, 5, 50, true},  // crosses the cap inside the batch; lastMax overtaken late
        {400, 300, 2, 0, 0, true},        // above the cap from the start
    };
    for (const Start& st : starts) {
        auto make = [&](GameData& g, ProductData& p, StatisticData& s, GameManager& gm) {
            g.producedBees = st.bees;
            g.MaxProduceBees = st.cap;
            g.produceBeesPerTick = st.perTick;
            g.HoneyRatePerTick = 0.1;
            g.MoneyRatePerTick = 1.0 / 3;
            g.Money = 7.7;
            p.ProductIdInSlott = 3;
            // The record of product 1 comes first although product 3 is in production, so the
            // lookup has to go by id and not by position.
            s.honeyProductStatisticsList = {{1, 9, 9, 9}};
            if (st.hasRecord) s.honeyProductStatisticsList.push_back({3, st.earned, st.lastMax, 100});
            gm._gameData = &g;
            gm._productData = &p;
            gm._statisticData = &s;
        };
        GameData g1, g2;
        ProductData p1, p2;
        StatisticData s1, s2;
        GameManager one, batch;
        make(g1, p1, s1, one);
        make(g2, p2, s2, batch);
        for (int i = 0; i < 500; ++i) one.CalculatedProgressionPerTick(1);
        batch.CalculatedProgressionPerTick(500);
        const double fields[][2] = {
            {g1.ProducedHoney, g2.ProducedHoney}, {g1.producedBees, g2.producedBees},
            {g1.producedBeesAllTimes, g2.producedBeesAllTimes}, {g1.ProducedHoneyAllTimes, g2.ProducedHoneyAllTimes},
            {g1.Money, g2.Money}, {g1.ProducedMoneyPerProduct, g2.ProducedMoneyPerProduct},
            {g1.ProducedMoneyAllTime, g2.ProducedMoneyAllTime}, {g1.ofllineEarnedMoney, g2.ofllineEarnedMoney},
        };
        // Comparing the bit patterns is stricter than ==, which treats 0.0 and -0.0 as equal.
        for (auto& f : fields) EXPECT_EQ(std::bit_cast<uint64_t>(f[0]), std::bit_cast<uint64_t>(f[1])) << st.bees;
        EXPECT_EQ(s1.honeyProductStatisticsList, s2.honeyProductStatisticsList) << st.bees;
    }
}

// Adding 1e308 to the largest double would overflow to infinity, and infinity minus infinity would
// be NaN. Totals must stop at the largest finite value instead. The batches of 2 and 100 ticks
// also add to a total that already stands at that limit.
TEST_F(Ticks, AmountsSaturateAndRatesASaveHeldNeverMakeNaN) {
    // A save's rates are used until the rate calculation runs again; they may be anything.
    const double kMax = std::numeric_limits<double>::max();
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        double total, honeyRate, moneyRate, beesRate;
    };
    const Case cases[] = {
        {"totals at the top, large rates", kMax, 1e308, 1e308, 1e308},
        {"totals at 1e308, rates of infinity", 1e308, inf, inf, inf},
        {"rates of NaN", 1e308, nan, nan, nan},
        {"rates of minus infinity", 5, -inf, -inf, -inf},
    };
    for (int ticks : {1, 2, 100}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", ticks " + std::to_string(ticks));
            g = GameData{};
            // Emptying the statistics makes the batch create its own record, which is why index 0
            // below is the one for the product in production.
            stats = StatisticData{};
            g.Money = g.ProducedMoneyPerProduct = g.ProducedMoneyAllTime = g.ofllineEarnedMoney = c.total;
            g.producedBees = g.producedBeesAllTimes = g.ProducedHoney = g.ProducedHoneyAllTimes = c.total;
            // With an infinite cap even the largest finite bee count is below it, so the bee step
            // really runs and its addition is tested too.
            g.MaxProduceBees = inf;
            g.HoneyRatePerTick = c.honeyRate;
            g.MoneyRatePerTick = c.moneyRate;
            g.produceBeesPerTick = c.beesRate;
            gm.CalculatedProgressionPerTick(ticks);
            for (double v : {g.Money, g.ProducedMoneyPerProduct, g.ProducedMoneyAllTime, g.ofllineEarnedMoney, g.producedBees,
                             g.producedBeesAllTimes, g.ProducedHoney, g.ProducedHoneyAllTimes, stats.honeyProductStatisticsList[0].earned,
                             stats.honeyProductStatisticsList[0].earnedLastMax, stats.honeyProductStatisticsList[0].earnedAllTimes}) {
                EXPECT_TRUE(std::isfinite(v)) << v;
            }
            if (c.moneyRate > 0) { EXPECT_EQ(g.Money, kMax); }
            if (std::isnan(c.moneyRate)) { EXPECT_EQ(g.Money, c.total) << "a NaN rate earns nothing"; }
        }
    }
}
