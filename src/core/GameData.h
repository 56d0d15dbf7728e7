// GameData: the one run-wide game-state record. Every component that needs it holds a pointer to
// the single instance owned by the assembled game; nothing keeps copies of its numbers.
#pragma once

#include <string>

class GameData {
public:
    // The asset name, written as the snapshot's Id.
    std::string name = "GameData";

    // Bees
    double producedBees = 0;
    double produceBeesPerTick = 0;
    double beesRatePerMinute = 0;
    double producedBeesAllTimes = 0;
    // Employee Generator Data
    double ProduceBeesPerClick = 1;
    float ProduceBeesTimeFactor = 3;
    // Honey
    double ProducedHoney = 0;
    double HoneyValue = 0;
    double HoneyRatePerTick = 0;
    double HoneyRatePerMinute = 0;
    double HoneyMultiplier = 1;
    double ProducedHoneyAllTimes = 0;
    // Money
    double PreisProHoney = 0.3;
    double Money = 0;
    double MoneyMultiplier = 1;
    double MoneyRatePerTick = 0;
    double MoneyRatePerMinute = 0;
    double ProducedMoneyPerProduct = 0;
    double ProducedMoneyAllTime = 0;
    // Diamond
    double Diamonds = 0;
    double DiamondPiggyBank = 0;
    double ProducedDiamondsAllTime = 0;
    // Honigpumpen
    double MaxProduceHoneyPerMinute = 5000;
    double PumpenMultiplier = 1;
    // Bienenstock
    double MaxProduceBees = 300;
    double MaxProduceBeesMultiplier = 1;
    // Begrenzer
    int Silos = 1;
    int EngeenirigPoints = 0;
    double ofllineEarnedMoney = 0;
    // Prestige
    int PrestigeCoins = 0;
    int PrestigeLevel = 0;
    double PrestigFactor = 1;
    // Reducers
    bool reducePreisForResearch = false;
    bool reducePresForHoneypump = false;
    bool reducePreisForBeeStock = false;
    double globalPriceReducer = 1;
    bool isAdsFree = false;

    // Snapshot for the save file: every saved field, in declaration order, lower-case names.
    struct RuntimeData {
        std::string Id;
        double producedBees = 0;
        double produceBeesPerTick = 0;
        double beesRatePerMinute = 0;
        double producedBeesAllTimes = 0;
        double producedHoney = 0;
        double HoneyValue = 0;
        double honeyRatePerTick = 0;
        double honeyRatePerMinute = 0;
        double honeyMultiplier = 0;
        double producedHoneyAllTimes = 0;
        double preisProHoney = 0;
        double money = 0;
        double moneyMultiplier = 0;
        double moneyRatePerTick = 0;
        double moneyRatePerMinute = 0;
        double producedMoneyPerProduct = 0;
        double producedMoneyAllTime = 0;
        double diamonds = 0;
        double diamondPiggyBank = 0;
        double producedDiamondsAllTime = 0;
        double maxProduceHoneyPerMinute = 0;
        double pumpenMultiplier = 0;
        double maxProduceBees = 0;
        double maxProduceBeesMultiplier = 0;
        int silos = 0;
        int engeenirigPoints = 0;
        double ofllineEarnedMoney = 0;
        int prestigeCoins = 0;
        int prestigeLevel = 0;
        double prestigFactor = 0;
        bool reducePreisForResearch = false;
        bool reducePresForHoneypump = false;
        bool reducePreisForBeeStock = false;
        double globalPriceReducer = 0;
        bool isAdsFree = false;
    };

    // Money from outside the tick (rewards, taps on scene objects) counts as earned money too.
    void AddMoney(double addMoney);
    // No cap test here: the production button limits the amount.
    void AddBees(double addBees);

    RuntimeData GetRestorableData() const;
    // Leaves ProduceBeesPerClick and ProduceBeesTimeFactor alone; the rate calculation restores them.
    void SetRestorableData(const RuntimeData& data);
};
