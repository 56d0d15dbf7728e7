// GameData: the two accumulation operations and the snapshot round trip.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "core/GameData.h"

// The three starting amounts differ, so adding 10 to the wrong counter, or copying one into
// another, gives a wrong sum.
TEST(GameData, AddMoneyCreditsBalanceAndBothEarnedCounters) {
    GameData g;
    g.Money = 5;
    g.ProducedMoneyPerProduct = 7;
    g.ProducedMoneyAllTime = 100;
    g.AddMoney(10);
    EXPECT_EQ(g.Money, 15);
    EXPECT_EQ(g.ProducedMoneyPerProduct, 17);
    EXPECT_EQ(g.ProducedMoneyAllTime, 110);
}

// 290 + 25 passes the cap of 300 and must stay 315: AddBees itself does not clamp, and the
// all-time counter grows by the same full 25.
TEST(GameData, AddBeesIsAppliedInFullAboveTheCap) {
    GameData g;
    g.producedBees = 290;
    g.producedBeesAllTimes = 1000;
    g.MaxProduceBees = 300;
    g.AddBees(25);
    EXPECT_EQ(g.producedBees, 315);
    EXPECT_EQ(g.producedBeesAllTimes, 1025);
}

TEST(GameData, SnapshotRestoresEverySavedFieldBitForBitAndLeavesTheTapFieldsAlone) {
    // Distinct awkward values in every saved field, so a swapped or forgotten copy shows.
    GameData src;
    // Each call multiplies by 1.7 and adds 0.013, giving 0.183, then about 0.3241, and so on. The
    // values keep growing, so no two fields filled this way are equal, and their long binary
    // fractions would not survive a detour through float or rounded text.
    double v = 0.1;
    auto next = [&v] { return v = v * 1.7 + 0.013; };
    src.producedBees = next(); src.produceBeesPerTick = next(); src.beesRatePerMinute = next();
    src.producedBeesAllTimes = next(); src.ProducedHoney = next(); src.HoneyValue = next();
    src.HoneyRatePerTick = next(); src.HoneyRatePerMinute = next(); src.HoneyMultiplier = next();
    src.ProducedHoneyAllTimes = next(); src.PreisProHoney = next(); src.Money = 1e300;
    src.MoneyMultiplier = next(); src.MoneyRatePerTick = next(); src.MoneyRatePerMinute = next();
    // Negative zero equals plain zero under ==, and the smallest denormal is easily flushed to
    // zero, so these two show whether the copy keeps the exact bits.
    src.ProducedMoneyPerProduct = -0.0; src.ProducedMoneyAllTime = std::numeric_limits<double>::denorm_min();
    src.Diamonds = next(); src.DiamondPiggyBank = next(); src.ProducedDiamondsAllTime = next();
    src.MaxProduceHoneyPerMinute = next(); src.PumpenMultiplier = next(); src.MaxProduceBees = next();
    src.MaxProduceBeesMultiplier = next(); src.Silos = 7; src.EngeenirigPoints = 11; src.ofllineEarnedMoney = next();
    src.PrestigeCoins = 13; src.PrestigeLevel = 3; src.PrestigFactor = next(); src.reducePreisForResearch = true;
    src.reducePresForHoneypump = false; src.reducePreisForBeeStock = true; src.globalPriceReducer = next();
    src.isAdsFree = true;
    // The tap fields get values in the source that differ from those set in the target below, so a
    // restore that touched them would be noticed.
    src.ProduceBeesPerClick = 9;
    src.ProduceBeesTimeFactor = 0.5f;

    const GameData::RuntimeData snap = src.GetRestorableData();
    EXPECT_EQ(snap.Id, "GameData");
    GameData dst;
    // Set before the restore: the checks at the end expect 4 and 2.5 to survive, not the source's
    // 9 and 0.5.
    dst.ProduceBeesPerClick = 4;
    dst.ProduceBeesTimeFactor = 2.5f;
    dst.SetRestorableData(snap);

    // Compares bit patterns, because == would accept 0.0 in place of -0.0.
    auto same = [](double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); };
    // A new saved double needs a pair here as well as a value above, otherwise its copy goes
    // unchecked.
    const double pairs[][2] = {
        {src.producedBees, dst.producedBees}, {src.produceBeesPerTick, dst.produceBeesPerTick},
        {src.beesRatePerMinute, dst.beesRatePerMinute}, {src.producedBeesAllTimes, dst.producedBeesAllTimes},
        {src.ProducedHoney, dst.ProducedHoney}, {src.HoneyValue, dst.HoneyValue},
        {src.HoneyRatePerTick, dst.HoneyRatePerTick}, {src.HoneyRatePerMinute, dst.HoneyRatePerMinute},
        {src.HoneyMultiplier, dst.HoneyMultiplier}, {src.ProducedHoneyAllTimes, dst.ProducedHoneyAllTimes},
        {src.PreisProHoney, dst.PreisProHoney}, {src.Money, dst.Money}, {src.MoneyMultiplier, dst.MoneyMultiplier},
        {src.MoneyRatePerTick, dst.MoneyRatePerTick}, {src.MoneyRatePerMinute, dst.MoneyRatePerMinute},
        {src.ProducedMoneyPerProduct, dst.ProducedMoneyPerProduct}, {src.ProducedMoneyAllTime, dst.ProducedMoneyAllTime},
        {src.Diamonds, dst.Diamonds}, {src.DiamondPiggyBank, dst.DiamondPiggyBank},
        {src.ProducedDiamondsAllTime, dst.ProducedDiamondsAllTime},
        {src.MaxProduceHoneyPerMinute, dst.MaxProduceHoneyPerMinute}, {src.PumpenMultiplier, dst.PumpenMultiplier},
        {src.MaxProduceBees, dst.MaxProduceBees}, {src.MaxProduceBeesMultiplier, dst.MaxProduceBeesMultiplier},
        {src.ofllineEarnedMoney, dst.ofllineEarnedMoney}, {src.PrestigFactor, dst.PrestigFactor},
        {src.globalPriceReducer, dst.globalPriceReducer},
    };
    // The number in a failure message is the zero-based place in the list above; #11, for example,
    // is Money.
    for (size_t i = 0; i < std::size(pairs); ++i) EXPECT_TRUE(same(pairs[i][0], pairs[i][1])) << "double field #" << i;
    EXPECT_EQ(dst.Silos, 7);
    EXPECT_EQ(dst.EngeenirigPoints, 11);
    EXPECT_EQ(dst.PrestigeCoins, 13);
    EXPECT_EQ(dst.PrestigeLevel, 3);
    EXPECT_TRUE(dst.reducePreisForResearch);
    EXPECT_FALSE(dst.reducePresForHoneypump);
    EXPECT_TRUE(dst.reducePreisForBeeStock);
    EXPECT_TRUE(dst.isAdsFree);
    EXPECT_EQ(dst.ProduceBeesPerClick, 4);
    EXPECT_EQ(dst.ProduceBeesTimeFactor, 2.5f);
}
