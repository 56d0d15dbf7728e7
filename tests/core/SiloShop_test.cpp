// Buying silos: one at a time on the price scale, never below zero diamonds, never past the
// most, and the farm told of each purchase after the buyer's own answer.
#include <gtest/gtest.h>

#include <vector>

#include "core/GameData.h"
#include "core/Purchases.h"
#include "core/SiloShop.h"

TEST(SiloShop, SellsOneSiloAtATimeUpToTheMost) {
    const SiloShop shop{.maxSilos = 4, .prices = {10, 20, 40}};
    GameData g;
    g.Silos = 1;
    g.Diamonds = 65;
    std::vector<int> told;  // the counts the event gave; 0 where the answer to the payment ran
    engine::ScopedConnection watch = SiloShop::OnBuyedSiloE.Subscribe(&told, [&told](int n) { told.push_back(n); });
    auto paid = [&told] { told.push_back(0); };

    EXPECT_EQ(shop.NextPrice(g), 10);
    EXPECT_TRUE(rules::BuySilo(g, shop, paid));
    EXPECT_TRUE(rules::BuySilo(g, shop));
    EXPECT_EQ(g.Silos, 3);
    EXPECT_EQ(g.Diamonds, 35);
    // 40 for the fourth: five short, nothing changes.
    EXPECT_FALSE(shop.CanBuy(g));
    EXPECT_FALSE(rules::BuySilo(g, shop, paid));
    EXPECT_EQ(g.Silos, 3);
    EXPECT_EQ(g.Diamonds, 35);
    g.Diamonds = 40;
    EXPECT_TRUE(rules::BuySilo(g, shop, paid));
    EXPECT_EQ(g.Diamonds, 0);
    EXPECT_EQ(shop.NextPrice(g), std::nullopt);
    g.Diamonds = 1000;
    EXPECT_FALSE(rules::BuySilo(g, shop, paid));
    EXPECT_EQ(g.Silos, 4);
    EXPECT_EQ(g.Diamonds, 1000);
    EXPECT_EQ(told, (std::vector<int>{0, 2, 3, 0, 4}));
}

TEST(SiloShop, FarmsOutsideTheScaleHaveNothingToBuy) {
    // A save from content that sold more silos, a count of 0 from an old save, or content that
    // sells none: no price, no purchase, nothing indexed past the list.
    struct Case {
        SiloShop shop;
        int silos;
    };
    const Case cases[] = {{{.maxSilos = 3, .prices = {5, 5}}, 7}, {{.maxSilos = 3, .prices = {5, 5}}, 0}, {{}, 1}};
    for (const Case& c : cases) {
        GameData g;
        g.Silos = c.silos;
        g.Diamonds = 100;
        EXPECT_EQ(c.shop.NextPrice(g), std::nullopt) << c.silos;
        EXPECT_FALSE(rules::BuySilo(g, c.shop)) << c.silos;
        EXPECT_EQ(g.Silos, c.silos);
        EXPECT_EQ(g.Diamonds, 100);
    }
}
