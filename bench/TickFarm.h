// The farm the tick benchmarks run: the records the tick reads and writes, a few products
// already produced and the one in production last, as after some play, and steady rates.
#pragma once

#include "core/GameData.h"
#include "production/GameManager.h"
#include "production/ProductData.h"
#include "production/StatisticData.h"

struct TickFarm {
    GameData g;
    ProductData products;
    StatisticData stats;
    GameManager gm;

    TickFarm() {
        for (int id = 1; id <= 5; ++id) stats.AddStatisticData(id, 1);
        products.ProductIdInSlott = 5;
        gm._gameData = &g;
        gm._productData = &products;
        gm._statisticData = &stats;
        g.HoneyRatePerTick = 1234.5 / 60;
        g.MoneyRatePerTick = 370.35 / 60;
        g.produceBeesPerTick = 0.25;
        g.MaxProduceBees = 1e9;
    }
    // The records point at each other: the farm stays where it was made.
    TickFarm(const TickFarm&) = delete;
    TickFarm& operator=(const TickFarm&) = delete;
};
