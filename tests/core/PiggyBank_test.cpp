// The piggy bank: a diamond for every upgrade bought until it is full, and an opening that pays
// its share in whole diamonds and empties it.
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/Generator.h"
#include "core/PiggyBank.h"

using IdleEngine::Generators::Generator;

TEST(PiggyBank, UpgradesFillItUpToItsCapacity) {
    const PiggyBank bank{.capacity = 3};
    GameData g;
    g.Money = 1000;
    Generator gen;
    gen._gameData = &g;
    gen.piggyBank = &bank;
    gen.OwnedMax = 10;
    gen.BaseCost = gen.NextBuildCostForOne = 1;
    for (int i = 0; i < 5; ++i) gen.Buy(g);
    EXPECT_EQ(gen.Owned, 5);
    EXPECT_EQ(g.DiamondPiggyBank, 3);
    EXPECT_TRUE(bank.IsFull(g));
    // A bank loaded fuller than the content now allows keeps what it holds, and takes no more.
    g.DiamondPiggyBank = 8;
    gen.Buy(g);
    EXPECT_EQ(g.DiamondPiggyBank, 8);
    // Without a bank of its own a generator drops its diamond all the same.
    gen.piggyBank = nullptr;
    gen.Buy(g);
    EXPECT_EQ(g.DiamondPiggyBank, 9);
}

TEST(PiggyBank, OpeningPaysItsShareInWholeDiamonds) {
    struct Case {
        double share, inside, paid;
    };
    for (const Case& c : {Case{1, 37, 37}, Case{0.5, 37, 18}, Case{0.25, 3, 0}}) {
        const PiggyBank bank{.share = c.share};
        GameData g;
        g.Diamonds = 5;
        g.ProducedDiamondsAllTime = 5;
        g.DiamondPiggyBank = c.inside;
        EXPECT_EQ(bank.Open(g), c.paid) << c.share;
        EXPECT_EQ(g.Diamonds, 5 + c.paid);
        EXPECT_EQ(g.ProducedDiamondsAllTime, 5 + c.paid);
        EXPECT_EQ(g.DiamondPiggyBank, 0);
    }
}
