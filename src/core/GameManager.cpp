#include "core/GameManager.h"

#include <cassert>

#include "core/GameData.h"
#include "production/ProductData.h"
#include "production/StatisticData.h"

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

void GameManager::CalculatedProgressionPerTick(int tiks) {
    if (tiks <= 0) return;
    assert(_gameData && _productData && _statisticData && "GameManager references not set");
    for (int i = 0; i < tiks; ++i) Tick();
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
