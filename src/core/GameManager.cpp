#include "core/GameManager.h"

#include <cassert>

#include "core/GameData.h"
#include "production/ProductData.h"
#include "production/StatisticData.h"
#include "production/HoneyProductStatistic.h"

void GameManager::Tick() {
    GameData& g = *_gameData;
    g.ProducedHoney += g.HoneyRatePerTick;
    // The cap is tested before the add, so a tick may end above it by one tick's bees.
    const double step = g.producedBees < g.MaxProduceBees ? g.produceBeesPerTick : 0.0;
    g.producedBees += step;
    g.producedBeesAllTimes += step;
    g.ProducedHoneyAllTimes += g.HoneyRatePerTick;
    _statisticData->AddStatisticData(_productData->ProductIdInSlott, g.HoneyRatePerTick);
    g.Money += g.MoneyRatePerTick;
    g.ProducedMoneyPerProduct += g.MoneyRatePerTick;
    g.ProducedMoneyAllTime += g.MoneyRatePerTick;
    g.ofllineEarnedMoney += g.MoneyRatePerTick;
}

void GameManager::RunTicks(int tiks) {
    // The same additions as Tick(), in the same order per field, so the results are bit for bit
    // those of tiks single ticks. Nothing inside a batch can change a rate or the product in
    // production, so the rates and the statistic record are looked up once and the running
    // totals stay in registers (a 24-hour warp is 86,400 ticks).
    GameData& g = *_gameData;
    HoneyProductStatistic* stat = nullptr;
    for (auto& s : _statisticData->honeyProductStatisticsList) {
        if (s.productid == _productData->ProductIdInSlott) {
            stat = &s;
            break;
        }
    }
    if (!stat) {  // cannot happen after a Tick(); stay correct anyway
        for (int i = 0; i < tiks; ++i) Tick();
        return;
    }
    const double honeyPerTick = g.HoneyRatePerTick;
    const double beesPerTick = g.produceBeesPerTick;
    const double cap = g.MaxProduceBees;
    const double moneyPerTick = g.MoneyRatePerTick;
    double honey = g.ProducedHoney, bees = g.producedBees, beesAll = g.producedBeesAllTimes;
    double honeyAll = g.ProducedHoneyAllTimes;
    double earned = stat->earned, lastMax = stat->earnedLastMax, earnedAll = stat->earnedAllTimes;
    double money = g.Money, perProduct = g.ProducedMoneyPerProduct, allTime = g.ProducedMoneyAllTime;
    double offline = g.ofllineEarnedMoney;
    for (int i = 0; i < tiks; ++i) {
        honey += honeyPerTick;
        const double step = bees < cap ? beesPerTick : 0.0;
        bees += step;
        beesAll += step;
        honeyAll += honeyPerTick;
        earned += honeyPerTick;
        earnedAll += honeyPerTick;
        if (earned > lastMax) lastMax = earned;
        money += moneyPerTick;
        perProduct += moneyPerTick;
        allTime += moneyPerTick;
        offline += moneyPerTick;
    }
    g.ProducedHoney = honey;
    g.producedBees = bees;
    g.producedBeesAllTimes = beesAll;
    g.ProducedHoneyAllTimes = honeyAll;
    stat->earned = earned;
    stat->earnedLastMax = lastMax;
    stat->earnedAllTimes = earnedAll;
    g.Money = money;
    g.ProducedMoneyPerProduct = perProduct;
    g.ProducedMoneyAllTime = allTime;
    g.ofllineEarnedMoney = offline;
}

void GameManager::CalculatedProgressionPerTick(int tiks) {
    if (tiks <= 0) return;
    assert(_gameData && _productData && _statisticData && "GameManager references not set");
    // The first tick goes through the statistics' own operation, which creates the product's
    // record when it has none yet.
    Tick();
    if (tiks > 1) RunTicks(tiks - 1);
    // Once per batch, so a long replay refreshes the panels once.
    OnUpdateUiE.Raise();
}

void GameManager::Update(float dt) {
    // Overshoot is dropped: a long frame yields one tick, not several.
    if (TickLenghtTmp <= 0) {
        TickLenghtTmp = TickLenght;
        CalculatedProgressionPerTick(1);
    }
    TickLenghtTmp -= dt;
}
