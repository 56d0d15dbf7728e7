// The production purchases and the ladders: a slot is filled only for its price after the
// reducers, a ladder step only once the money made with this honey reaches it, and every reset
// step is announced before the ladder's own event.
#include "production/ProductionPurchases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/Generator.h"
#include "core/NewGame.h"
#include "production/BeestockData.h"
#include "production/HoneypumpData.h"
#include "production/PrestigeData.h"
#include "production/ProductData.h"
#include "production/StatisticData.h"

namespace {

// A small farm: two pumps, three stock levels, three products, two prestige levels, one upgrade.
struct Farm : ::testing::Test {
    GameData data;
    HoneypumpData pumps;
    BeestockData stocks;
    ProductData products;
    PrestigeData prestige;
    StatisticData statistics;
    IdleEngine::Generators::Generator upgrade;
    // Holds pointers to the records above, so it must be declared after them. SetUp assigns new
    // values to the same objects, which keeps these pointers valid.
    rules::RunRecords records{&data, &pumps, &stocks, &products, &prestige, &statistics, {&upgrade}};
    // The names of the events in the order they were raised, so a test can check their sequence as
    // well as their number.
    std::vector<std::string> events;
    // Declared last and so destroyed first, which ends the subscriptions before the events list
    // they write to is gone.
    engine::ConnectionList watch;

    void SetUp() override {
        data = GameData{};
        pumps = HoneypumpData{};
        stocks = BeestockData{};
        products = ProductData{};
        prestige = PrestigeData{};
        upgrade = {};
        // Tests with several cases call SetUp again, so the old subscriptions must end here.
        // Otherwise one purchase would be noted twice.
        watch.Clear();
        events.clear();
        pumps.HoneyPumps = {{1, "Pump1", 5000, 0, ""}, {2, "Pump2", 8000, 400, ""}};
        pumps.SlottListe = {{0, 1}, {1, 0}};
        stocks.beeStocks = {{0, "none", 0, 0, ""}, {1, "Hive", 300, 0, ""}, {2, "Big hive", 800, 1000, ""}};
        stocks.idInBeestock1 = 1;
        // Needed on every SetUp, because assigning a fresh ProductData above also replaced this
        // pointer.
        products._gameData = &data;
        products.honeyProductList = {{1, "Blossom", 0.3, 0, ""}, {2, "Forest", 0.5, 4000, ""}, {3, "Clover", 0.8, 30000, ""}};
        products.ProductIdInSlott = 1;
        prestige.prestigeLevelList = {{0, "Bee", 1, 0, ""}, {1, "Queen", 1.5, 1e6, ""}};
        upgrade._gameData = &data;
        upgrade.BaseCost = 10;
        upgrade.Owned = 4;
        // Makes a callback for each event that appends its name. The text is captured by value,
        // since the inner function outlives the call that made it.
        auto note = [this](const char* what) { return [this, what] { events.push_back(what); }; };
        watch += rules::OnUpdateHoneypumpE.Subscribe(this, note("pump"), 1);
        watch += rules::OnBuyBeestockUiE.Subscribe(this, note("stock"), 2);
        watch += rules::OnRunResetE.Subscribe(this, note("reset"), 3);
        watch += rules::OnChangeProductE.Subscribe(this, note("product"), 4);
        watch += rules::OnUpgradePrestigeE.Subscribe(this, note("prestige"), 5);
    }
};

// With the reducers on, the price falls to a quarter: 400 to 100 for the pump and 1000 to 250 for
// the stock. Having exactly the price is enough, one less is not. An unknown slot or catalogue id
// is refused before any money is taken, even when there is plenty.
TEST_F(Farm, APumpOrStockIsInstalledOnlyForItsPriceAfterTheReducersAndOnlyWhereItFits) {
    struct Case {
        const char* what;
        bool pump;  // else a stock
        int id, slot;
        double money;
        bool reducers;
        bool bought;
        double left;
    };
    const Case cases[] = {
        {"pump at its price", true, 2, 1, 400, false, true, 0},
        {"pump one short", true, 2, 1, 399, false, false, 399},
        {"pump at a quarter with all three reducers", true, 2, 1, 100, true, true, 0},
        {"pump for a slot the farm lacks", true, 2, 7, 1000, false, false, 1000},
        {"pump the catalogue lacks", true, 9, 1, 1000, false, false, 1000},
        {"stock at its price", false, 2, 3, 1000, false, true, 0},
        {"stock one short", false, 2, 3, 999, false, false, 999},
        {"stock at a quarter", false, 2, 3, 250, true, true, 0},
        {"stock the catalogue lacks", false, 3, 3, 5000, false, false, 5000},
    };
    for (const Case& c : cases) {
        SetUp();
        data.Money = c.money;
        data.reducePreisForResearch = data.reducePresForHoneypump = data.reducePreisForBeeStock = c.reducers;
        std::string paidAt;  // the record as the caller's answer to the payment finds it
        // The callback reads the slot at the moment of payment and must already find the new id
        // there, so the purchase has to be written before the caller is told. On a refusal the
        // callback doesn't run and paidAt stays empty.
        const bool bought = c.pump ? rules::BuyPump(data, pumps, c.id, c.slot, [&] { paidAt = std::to_string(pumps.SlottListe[1].honeyPumpId); })
                                   : rules::BuyStock(data, stocks, c.id, c.slot, [&] { paidAt = std::to_string(stocks.idInBeestock3); });
        EXPECT_EQ(bought, c.bought) << c.what;
        EXPECT_EQ(data.Money, c.left) << c.what;
        EXPECT_EQ(paidAt, c.bought ? std::to_string(c.id) : "") << c.what;
        EXPECT_EQ(events, c.bought ? std::vector<std::string>{c.pump ? "pump" : "stock"} : std::vector<std::string>{}) << c.what;
        if (!c.bought) {
            EXPECT_EQ(c.pump ? pumps.SlottListe[1].honeyPumpId : stocks.idInBeestock3, 0) << c.what;
        }
    }
}

// What counts is the money made with the current honey, not the cash in hand: 3999 is one short of
// 4000. The product in production is refused at any amount. A refusal raises no event and leaves
// the upgrades alone, which the checks before the successful change confirm.
TEST_F(Farm, AProductChangeNeedsTheMoneyMadeResetsTheRunAndAnnouncesTheResetFirst) {
    data.ProducedMoneyPerProduct = 3999;
    data.Money = 900;
    EXPECT_FALSE(rules::ChangeProduct(records, products.honeyProductList[1])) << "4000 needed";
    data.ProducedMoneyPerProduct = 1e6;
    EXPECT_FALSE(rules::ChangeProduct(records, products.honeyProductList[0])) << "the product in production";
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(upgrade.Owned, 4);

    // The capacities start over at the content's new-game values.
    NewGame start;
    start.record.MaxProduceBees = 777;
    start.record.MaxProduceHoneyPerMinute = 1234;
    // From here on, a reset takes its starting capacities from this record. The 9e9 set below
    // would show through if the reset missed either of them.
    records.newGame = &start;
    data.MaxProduceBees = data.MaxProduceHoneyPerMinute = 9e9;
    // Past the next one: any later product is on offer once its price is made.
    EXPECT_TRUE(rules::ChangeProduct(records, products.honeyProductList[2]));
    EXPECT_EQ(data.MaxProduceBees, 777);
    EXPECT_EQ(data.MaxProduceHoneyPerMinute, 1234);
    EXPECT_EQ(events, (std::vector<std::string>{"reset", "product"}));
    EXPECT_EQ(products.ProductIdInSlott, 3);
    EXPECT_EQ(data.PreisProHoney, 0.8);
    // 3 % of 1,000,000 is 30,000. The 900 held before the change is not carried over.
    EXPECT_EQ(data.Money, 30'000) << "3 % of the money made";
    EXPECT_EQ(upgrade.Owned, 0);
    EXPECT_EQ(upgrade.NextBuildCostForOne, 10);
    EXPECT_FALSE(rules::ChangeProduct(records, products.honeyProductList[1])) << "behind the player now";
}

// A prestige step contains a product change back to the first product, so the run is reset twice.
// At the first reset the farm has the 30000 start money, 3 % of the million made, and still
// product 3; at the second it has no money and product 1. Listeners that save on each reset
// therefore see both states, and the prestige event comes after them.
TEST_F(Farm, APrestigeStepRestartsAtTheFirstProductWithTwoResetStepsBeforeItsEvent) {
    products.ProductIdInSlott = 3;
    data.ProducedMoneyPerProduct = 999'999;
    EXPECT_FALSE(rules::UpgradePrestige(records, prestige.prestigeLevelList[1]));
    EXPECT_FALSE(rules::UpgradePrestige(records, prestige.prestigeLevelList[0])) << "the level the farm has";
    data.ProducedMoneyPerProduct = 1e6;
    // The save hears each step: the product change's reset, then the prestige's own.
    std::vector<std::string> moneyAtReset;
    // Kept in a scoped connection because the callback refers to moneyAtReset, a local variable
    // that ends with this test.
    engine::ScopedConnection steps = rules::OnRunResetE.Subscribe(this, [&] {
        moneyAtReset.push_back(std::to_string(static_cast<long>(data.Money)) + "/" + std::to_string(products.ProductIdInSlott));
    });
    EXPECT_TRUE(rules::UpgradePrestige(records, prestige.prestigeLevelList[1]));
    EXPECT_EQ(events, (std::vector<std::string>{"reset", "reset", "prestige"}));
    EXPECT_EQ(moneyAtReset, (std::vector<std::string>{"30000/3", "0/1"}));
    EXPECT_EQ(prestige.prestigeIdInSlott, 1);
    EXPECT_EQ(data.PrestigFactor, 1.5);
    EXPECT_EQ(data.Money, 0);
    EXPECT_EQ(products.ProductIdInSlott, 1);
}

// The money made would pay for either step, so the missing statistics record is the only reason
// for the refusal. partial copies the pointers, not the records, so a half-done step would show in
// products or prestige. The check for completeness therefore has to come before the first change.
TEST_F(Farm, ALadderStepWithoutEveryRecordChangesNothing) {
    data.ProducedMoneyPerProduct = 1e9;
    rules::RunRecords partial = records;
    partial.statisticData = nullptr;
    EXPECT_FALSE(rules::ChangeProduct(partial, products.honeyProductList[1]));
    EXPECT_FALSE(rules::UpgradePrestige(partial, prestige.prestigeLevelList[1]));
    EXPECT_EQ(products.ProductIdInSlott, 1);
    EXPECT_EQ(prestige.prestigeIdInSlott, 0);
    EXPECT_TRUE(events.empty());
}

}  // namespace
