/*
 * Carries out the purchases and ladder climbs of the production chain. Each one makes its checks
 * before its first write, so a refusal returns false with the records unchanged, and raises its
 * own event after the last write, so listeners see the finished state. Pumps and stocks are paid
 * from Money; the ladders test ProducedMoneyPerProduct and then run a reset that zeroes it. A
 * prestige reset builds on the product reset.
 */
#include "production/ProductionPurchases.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/Generator.h"
#include "core/NewGame.h"
#include "engine/Log.h"
#include "production/BeestockData.h"
#include "production/HoneyProduct.h"
#include "production/HoneypumpData.h"
#include "production/PrestigeData.h"
#include "production/PrestigeLevel.h"
#include "production/ProductData.h"
#include "production/StatisticData.h"

namespace rules {

using IdleEngine::Generators::Generator;

// The generators and newGame are left out: with an empty list the reset has no upgrades to take
// back, and newGame may be null.
bool RunRecords::complete() const {
    return gameData && honeypumpData && beestockData && productData && prestigeData && statisticData;
}

// The pump's own reducer goes first, the other two after it; the stock price below passes the same
// three with its own in front.
double PumpPriceAfterReducers(const GameData& data, double catalogPrice) {
    return catalogPrice * ReducerFactor(data.reducePresForHoneypump, data.reducePreisForBeeStock, data.reducePreisForResearch) *
           data.globalPriceReducer;
}

double StockPriceAfterReducers(const GameData& data, double catalogPrice) {
    return catalogPrice * ReducerFactor(data.reducePreisForBeeStock, data.reducePreisForResearch, data.reducePresForHoneypump) *
           data.globalPriceReducer;
}

bool BuyPump(GameData& data, HoneypumpData& pumps, int pumpId, int slotId, const Paid& paid) {
    const HoneyPump* pump = pumps.FindPump(pumpId);
    if (!pump) {
        engine::Log::Warnf("pump offer {}: no such pump in the catalogue; nothing bought", pumpId);
        return false;
    }
    const double price = PumpPriceAfterReducers(data, pump->price);
    // The offer's cover follows the money only once per tick; a tap in between must not run
    // the money below zero.
    if (data.Money < price) {
        engine::Log::Infof("pump offer {}: {} money short, nothing bought", pumpId, price - data.Money);
        return false;
    }
    const auto& slots = pumps.SlottListe;
    // The slot is looked up before the payment, so an unknown slot id costs nothing.
    if (std::none_of(slots.begin(), slots.end(), [slotId](const HoneyPumpSlott& s) { return s.id == slotId; })) {
        engine::Log::Warnf("pump offer {}: the farm has no slot {}; nothing bought", pumpId, slotId);
        return false;
    }
    data.Money -= price;
    pumps.UpdatePumpSlott(slotId, pumpId);
    // The optional callback runs once the money and the slot are both updated, but before the
    // listeners of the event.
    if (paid) paid();
    OnUpdateHoneypumpE.Raise();
    return true;
}

bool BuyStock(GameData& data, BeestockData& stocks, int level, int slotNr, const Paid& paid) {
    const BeeStock* stock = stocks.StockAt(level);
    if (!stock) {
        engine::Log::Warnf("bee stock offer {}: no such stock in the catalogue; nothing bought", level);
        return false;
    }
    const double price = StockPriceAfterReducers(data, stock->price);
    // Having exactly the price is enough: 100 money buys a stock at 100 and leaves 0.
    if (data.Money < price) {
        engine::Log::Infof("bee stock offer {}: {} money short, nothing bought", level, price - data.Money);
        return false;
    }
    data.Money -= price;
    stocks.UpdateBeeStock(level, slotNr);
    if (paid) paid();
    OnBuyBeestockUiE.Raise();
    return true;
}

// Any later product qualifies, not just the next: with product 1 running, product 3 can be taken
// once its own price is reached. The price is a threshold and is not deducted.
bool ChangeProduct(const RunRecords& records, const HoneyProduct& product) {
    if (!records.complete()) {
        engine::Log::Warn("product change without the game's records; nothing changed");
        return false;
    }
    // The row's cover follows the money only on the next tick: a tap that lands before it, or
    // on a row that another change has just passed, must not switch the product.
    if (product.id <= records.productData->ProductIdInSlott || records.gameData->ProducedMoneyPerProduct < product.upgradePrice) {
        engine::Log::Infof("product {}: not on offer now; nothing changed", product.productName);
        return false;
    }
    // The product is switched before the reset, so listeners to OnRunResetE already find the new
    // id and honey price.
    records.productData->UpdatSlott(product);
    ResetRunAfterProductChange(records);
    OnChangeProductE.Raise();
    return true;
}

bool UpgradePrestige(const RunRecords& records, const PrestigeLevel& level) {
    if (!records.complete()) {
        engine::Log::Warn("prestige upgrade without the game's records; nothing changed");
        return false;
    }
    // UpgradeSlott charges nothing, so the price is the only gate: a tap that lands before the
    // cover has followed the money must not restart the game.
    if (level.id <= records.prestigeData->prestigeIdInSlott || records.gameData->ProducedMoneyPerProduct < level.preisToUpgrade) {
        engine::Log::Infof("prestige level {}: not on offer now; nothing changed", level.id);
        return false;
    }
    // The gate above must come before the reset, which clears the money it tests. Listeners then
    // hear OnRunResetE twice, once per reset step, and OnUpgradePrestigeE last.
    records.prestigeData->UpgradeSlott(level, *records.gameData);
    ResetRunAfterPrestigeUpgrade(records);
    OnUpgradePrestigeE.Raise();
    return true;
}

// Expects complete records, since the pointers are used here without a test; both climbs check
// that beforehand.
void ResetRunAfterProductChange(const RunRecords& records) {
    const GameData& start = NewGame::StartRecord(records.newGame);
    GameData& g = *records.gameData;
    // Read before the total is zeroed, because the new starting money comes from it: 50,000 made
    // with the old product gives 1,500. That amount replaces whatever money was left.
    const double earned = g.ProducedMoneyPerProduct;
    g.ProducedMoneyPerProduct = 0;
    g.EngeenirigPoints = 0;
    g.produceBeesPerTick = 0;
    g.beesRatePerMinute = 0;
    g.producedBees = 0;
    g.ProducedHoney = 0;
    g.MoneyMultiplier = 1;
    g.ProduceBeesPerClick = 1;
    g.ProduceBeesTimeFactor = 3;
    g.HoneyMultiplier = 1;
    g.Money = earned * 0.03;
    g.MaxProduceBees = start.MaxProduceBees;
    g.MaxProduceBeesMultiplier = 1;

    BeestockData& stocks = *records.beestockData;
    // Level 1 in the first stock slot and 0 in the others.
    stocks.idInBeestock1 = 1;
    stocks.idInBeestock2 = 0;
    stocks.idInBeestock3 = 0;
    stocks.idInBeestock4 = 0;

    auto& slots = records.honeypumpData->SlottListe;
    slots.clear();
    // Leaves four slots with ids 0 to 3, each equal to its index, and pump 1 in the first.
    slots.push_back({0, 1});
    for (int id = 1; id <= 3; ++id) slots.push_back({id, 0});

    g.MaxProduceHoneyPerMinute = start.MaxProduceHoneyPerMinute;
    g.PumpenMultiplier = 1;
    for (Generator* gen : records.generators) {
        // What diamonds bought is kept, as the diamonds themselves are.
        if (gen->currency == IdleEngine::Generators::Currency::Diamond) continue;
        // The count and the next price go back together, so that the first purchase of the new run
        // costs BaseCost again.
        gen->Owned = 0;
        gen->NextBuildCostForOne = gen->BaseCost;
    }
    // The best run and the all-time total of every product stay.
    for (auto& s : records.statisticData->honeyProductStatisticsList) s.earned = 0;
    OnRunResetE.Raise();
}

// The first step leaves 3 % of the earnings as money and raises OnRunResetE in that state; the
// money is then taken as well and the event raised again, so the last one heard carries the final
// values.
void ResetRunAfterPrestigeUpgrade(const RunRecords& records) {
    ResetRunAfterProductChange(records);
    records.gameData->ProducedMoneyPerProduct = 0;
    records.gameData->Money = 0;
    records.productData->ProductIdInSlott = 1;
    OnRunResetE.Raise();
}

}  // namespace rules
