// The badges of the bottom menu on the whole game: each lit while something on its page can be
// bought or taken, judged as that page's buttons judge it (prices after reducers, tiers,
// levels at their maximum, the money made with this honey for the ladders).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ProductLadderFixture.h"
#include "core/Generator.h"
#include "production/PrestigeData.h"
#include "production/ProductData.h"

namespace {

using laddertest::LadderFixture;

struct MenuBadgesTest : LadderFixture {
    // The buttons whose badge is lit, in menu order, by the page's short name.
    std::string Lit() {
        const std::pair<const char*, const char*> buttons[] = {{"EntwicklungButton", "Upgrades"}, {"BoosterButton", "Boosters"},
                                                               {"HoneyPumpButton", "Pumps"},      {"BeeHouseButton", "Stocks"},
                                                               {"ProductButton", "Products"},     {"PrestigeButton", "Prestige"}};
        std::string out;
        for (const auto& [button, page] : buttons) {
            if (Active(std::string("BottomMenu/") + button + "/Badge")) out += (out.empty() ? "" : " ") + std::string(page);
        }
        return out;
    }
};

TEST_F(MenuBadgesTest, EachBadgeIsLitWhileItsPageHasSomethingWithinReach) {
    struct Case {
        const char* what;
        double money, diamonds, made;
        std::function<void(game::GameContext&)> more;
        const char* lit;
    };
    const auto none = [](game::GameContext&) {};
    const Case cases[] = {
        {"nothing to spend", 3, 0, 0, none, ""},
        {"the first worker's price", 4, 0, 0, none, "Upgrades"},
        {"a hand pump's price", 100, 0, 0, none, "Upgrades Pumps"},
        {"a hive's price", 150, 0, 0, none, "Upgrades Pumps Stocks"},
        {"the diamonds for royal jelly", 0, 10, 0, none, "Upgrades"},
        {"the diamonds for a convoy", 0, 20, 0, none, "Upgrades Boosters"},
        {"the pump reducer halves the hand pump", 50, 0, 0, [](game::GameContext& c) { c.gameData.reducePresForHoneypump = true; },
         "Upgrades Pumps"},
        {"every upgrade at its maximum", 1e6, 0, 0,
         [](game::GameContext& c) {
             for (auto& g : c.generators) g->Owned = g->OwnedMax;
         },
         "Pumps Stocks"},
        {"an upgrade of a locked tier only", 20000, 0, 0,
         [](game::GameContext& c) {
             for (auto& g : c.generators) g->Owned = g->name == "DroneSwarm" ? 0 : g->OwnedMax;
             c.gameData.EngeenirigPoints = 19;
         },
         "Pumps Stocks"},
        {"the next honey's price made", 0, 0, 4000, none, "Products"},
        {"a breed's price made", 0, 0, 2.7e14, none, "Products Prestige"},
        {"a breed's price made on the last honey", 0, 0, 2.7e14,
         [](game::GameContext& c) { c.productData.UpdatSlott(*c.productData.FindProduct(10)); }, "Prestige"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        data().Money = c.money;
        data().Diamonds = c.diamonds;
        data().ProducedMoneyPerProduct = c.made;
        c.more(context());
        // The income of the step itself must not lift a case over a price.
        data().MoneyRatePerTick = 0;
        Tick();
        EXPECT_EQ(Lit(), c.lit);
    }
}

}  // namespace
