// Products, honey statistics and prestige levels.
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "production/PrestigeData.h"
#include "production/ProductData.h"
#include "production/StatisticData.h"

TEST(StatisticData, FirstAmountCreatesTheRecordThenTotalsGrow) {
    StatisticData s;
    // The two amounts for product 1 land in one record although product 3 comes between them: 2.5
    // + 0.5 = 3. Records stand in the order their products first earned.
    s.AddStatisticData(1, 2.5);
    s.AddStatisticData(3, 1);
    s.AddStatisticData(1, 0.5);
    ASSERT_EQ(s.honeyProductStatisticsList.size(), 2u);
    EXPECT_EQ(s.honeyProductStatisticsList[0], (HoneyProductStatistic{1, 3, 3, 3}));
    EXPECT_EQ(s.honeyProductStatisticsList[1], (HoneyProductStatistic{3, 1, 1, 1}));
}

TEST(StatisticData, LastMaxSurvivesAResetUntilEarnedClimbsAboveIt) {
    StatisticData s;
    s.AddStatisticData(1, 10);
    s.honeyProductStatisticsList[0].earned = 0;  // what a product change does
    struct Step {
        double add;
        double earned, lastMax, allTimes;
    };
    // The record starts at earned 0, last max 10, all times 10. Adding 4 leaves the max at 10,
    // adding 6 only equals it, and the last 1 lifts it to 11, while the all-time sum grows on each
    // step.
    const Step steps[] = {{4, 4, 10, 14}, {6, 10, 10, 20}, {1, 11, 11, 21}};
    for (const Step& st : steps) {
        s.AddStatisticData(1, st.add);
        const auto& r = s.honeyProductStatisticsList[0];
        EXPECT_EQ(r.earned, st.earned);
        EXPECT_EQ(r.earnedLastMax, st.lastMax);
        EXPECT_EQ(r.earnedAllTimes, st.allTimes);
    }
}

TEST(ProductData, UpdatSlottSetsTheProductAndTheHoneyPrice) {
    GameData g;
    ProductData p;
    // UpdatSlott writes the honey price through this pointer, so it has to be set before the call.
    p._gameData = &g;
    p.UpdatSlott({3, "productCloverHoney", 0.8, 60000, ""});
    EXPECT_EQ(p.ProductIdInSlott, 3);
    EXPECT_EQ(g.PreisProHoney, 0.8);
    EXPECT_EQ(p.GetRestorableData().productIdinSlott, 3);
}

TEST(PrestigeData, UpgradeKeepsLevelAndFactorInStep) {
    GameData g;
    PrestigeData p;
    EXPECT_EQ(p.prestigeIdInSlott, 0);
    EXPECT_EQ(g.PrestigeLevel, 0);
    EXPECT_EQ(g.PrestigFactor, 1);
    g.Money = 123;
    // Level 0 goes straight to 2, so the call takes whatever row it is given. With 123 against a
    // price of 5e7, a price check would show as an unchanged level.
    p.UpgradeSlott({2, "Italian Bee", 0.75, 5e7, ""}, g);
    EXPECT_EQ(p.prestigeIdInSlott, 2);
    EXPECT_EQ(g.PrestigeLevel, 2);
    EXPECT_EQ(g.PrestigFactor, 0.75);
    EXPECT_EQ(g.Money, 123);  // neither checks nor charges the price
}
