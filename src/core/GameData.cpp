#include "core/GameData.h"

void GameData::AddMoney(double addMoney) {
    Money += addMoney;
    ProducedMoneyPerProduct += addMoney;
    ProducedMoneyAllTime += addMoney;
}

void GameData::AddBees(double addBees) {
    producedBees += addBees;
    producedBeesAllTimes += addBees;
}

GameData::RuntimeData GameData::GetRestorableData() const {
    RuntimeData d;
    d.Id = name;
    d.producedBees = producedBees;
    d.produceBeesPerTick = produceBeesPerTick;
    d.beesRatePerMinute = beesRatePerMinute;
    d.producedBeesAllTimes = producedBeesAllTimes;
    d.producedHoney = ProducedHoney;
    d.HoneyValue = HoneyValue;
    d.honeyRatePerTick = HoneyRatePerTick;
    d.honeyRatePerMinute = HoneyRatePerMinute;
    d.honeyMultiplier = HoneyMultiplier;
    d.producedHoneyAllTimes = ProducedHoneyAllTimes;
    d.preisProHoney = PreisProHoney;
    d.money = Money;
    d.moneyMultiplier = MoneyMultiplier;
    d.moneyRatePerTick = MoneyRatePerTick;
    d.moneyRatePerMinute = MoneyRatePerMinute;
    d.producedMoneyPerProduct = ProducedMoneyPerProduct;
    d.producedMoneyAllTime = ProducedMoneyAllTime;
    d.diamonds = Diamonds;
    d.diamondPiggyBank = DiamondPiggyBank;
    d.producedDiamondsAllTime = ProducedDiamondsAllTime;
    d.maxProduceHoneyPerMinute = MaxProduceHoneyPerMinute;
    d.pumpenMultiplier = PumpenMultiplier;
    d.maxProduceBees = MaxProduceBees;
    d.maxProduceBeesMultiplier = MaxProduceBeesMultiplier;
    d.silos = Silos;
    d.engeenirigPoints = EngeenirigPoints;
    d.ofllineEarnedMoney = ofllineEarnedMoney;
    d.prestigeCoins = PrestigeCoins;
    d.prestigeLevel = PrestigeLevel;
    d.prestigFactor = PrestigFactor;
    d.reducePreisForResearch = reducePreisForResearch;
    d.reducePresForHoneypump = reducePresForHoneypump;
    d.reducePreisForBeeStock = reducePreisForBeeStock;
    d.globalPriceReducer = globalPriceReducer;
    d.isAdsFree = isAdsFree;
    return d;
}

void GameData::SetRestorableData(const RuntimeData& d) {
    producedBees = d.producedBees;
    produceBeesPerTick = d.produceBeesPerTick;
    beesRatePerMinute = d.beesRatePerMinute;
    producedBeesAllTimes = d.producedBeesAllTimes;
    ProducedHoney = d.producedHoney;
    HoneyValue = d.HoneyValue;
    HoneyRatePerTick = d.honeyRatePerTick;
    HoneyRatePerMinute = d.honeyRatePerMinute;
    HoneyMultiplier = d.honeyMultiplier;
    ProducedHoneyAllTimes = d.producedHoneyAllTimes;
    PreisProHoney = d.preisProHoney;
    Money = d.money;
    MoneyMultiplier = d.moneyMultiplier;
    MoneyRatePerTick = d.moneyRatePerTick;
    MoneyRatePerMinute = d.moneyRatePerMinute;
    ProducedMoneyPerProduct = d.producedMoneyPerProduct;
    ProducedMoneyAllTime = d.producedMoneyAllTime;
    Diamonds = d.diamonds;
    DiamondPiggyBank = d.diamondPiggyBank;
    ProducedDiamondsAllTime = d.producedDiamondsAllTime;
    MaxProduceHoneyPerMinute = d.maxProduceHoneyPerMinute;
    PumpenMultiplier = d.pumpenMultiplier;
    MaxProduceBees = d.maxProduceBees;
    MaxProduceBeesMultiplier = d.maxProduceBeesMultiplier;
    Silos = d.silos;
    EngeenirigPoints = d.engeenirigPoints;
    ofllineEarnedMoney = d.ofllineEarnedMoney;
    PrestigeCoins = d.prestigeCoins;
    PrestigeLevel = d.prestigeLevel;
    PrestigFactor = d.prestigFactor;
    reducePreisForResearch = d.reducePreisForResearch;
    reducePresForHoneypump = d.reducePresForHoneypump;
    reducePreisForBeeStock = d.reducePreisForBeeStock;
    globalPriceReducer = d.globalPriceReducer;
    isAdsFree = d.isAdsFree;
}
