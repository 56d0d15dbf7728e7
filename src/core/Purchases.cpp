#include "core/Purchases.h"

#include "core/GameData.h"
#include "core/Generator.h"
#include "core/SiloShop.h"
#include "engine/Log.h"

namespace rules {

using IdleEngine::Generators::Generator;

int BuyGeneratorLevels(Generator& generator, GameData& data, BuyAmount amount) {
    if (amount == BuyAmount::One) {
        // The stored price: the panel keeps it current, as Buy expects.
        const bool buys = generator.CanBuild(data);
        generator.Buy(data);
        OnBuyGeneratorE.Raise();
        return buys ? 1 : 0;
    }
    const GeneratorPurchase purchase = PlanPurchase(generator, data, amount);
    if (!purchase.affordable) {
        // Refused as a single unaffordable tap is: nothing bought, the event all the same.
        OnBuyGeneratorE.Raise();
        return 0;
    }
    // Level by level, as that many single taps would: each pays the price the step before
    // left, and the rates follow every level.
    for (int i = 0; i < purchase.count; ++i) {
        generator.UpdateNextBiuildCosts();
        generator.Buy(data);
        OnBuyGeneratorE.Raise();
    }
    return purchase.count;
}

bool BuyTimeWarp(GameData& data, int hours, double price, const Paid& paid) {
    // The button follows the diamonds once per tick; a tap after another booster spent them
    // in between must not run the diamonds below zero.
    if (data.Diamonds < price) {
        engine::Log::Infof("time warp {} h: {} diamonds short, nothing bought", hours, price - data.Diamonds);
        return false;
    }
    data.Diamonds -= price;
    if (paid) paid();
    OnBuyedTimeWarpE.Raise(hours);
    return true;
}

bool BuySpeedCars(GameData& data, int cars, double price, const Paid& paid) {
    if (data.Diamonds < price) {
        engine::Log::Infof("convoy of {} cars: {} diamonds short, nothing bought", cars, price - data.Diamonds);
        return false;
    }
    data.Diamonds -= price;
    if (paid) paid();
    OnBuyedSpeedCarBonusE.Raise(cars);
    return true;
}

std::optional<double> ReducerPrice(ReducerType type) {
    switch (type) {
        case ReducerType::Research: return 2000;
        case ReducerType::HoneyPump: return 1000;
        case ReducerType::BeeStock: return 1500;
    }
    return std::nullopt;
}

bool* ReducerFlag(GameData& data, ReducerType type) {
    switch (type) {
        case ReducerType::Research: return &data.reducePreisForResearch;
        case ReducerType::HoneyPump: return &data.reducePresForHoneypump;
        case ReducerType::BeeStock: return &data.reducePreisForBeeStock;
    }
    return nullptr;
}

bool BuyReducer(GameData& data, ReducerType type) {
    const std::optional<double> price = ReducerPrice(type);
    bool* flag = ReducerFlag(data, type);
    if (!price || !flag) {
        engine::Log::Warnf("reducer {}: no such reducer; nothing bought", static_cast<int>(type));
        return false;
    }
    // Owned for good: a second purchase would only take the diamonds.
    if (*flag) return false;
    if (data.Diamonds < *price) {
        engine::Log::Infof("reducer {}: {} diamonds short, nothing bought", static_cast<int>(type), *price - data.Diamonds);
        return false;
    }
    *flag = true;
    data.Diamonds -= *price;
    return true;
}

bool BuySilo(GameData& data, const SiloShop& silos, const Paid& paid) {
    const std::optional<double> price = silos.NextPrice(data);
    if (!price) {
        engine::Log::Infof("silo: the farm has {} of at most {}; nothing bought", data.Silos, silos.maxSilos);
        return false;
    }
    if (data.Diamonds < *price) {
        engine::Log::Infof("silo {}: {} diamonds short, nothing bought", data.Silos + 1, *price - data.Diamonds);
        return false;
    }
    data.Diamonds -= *price;
    data.Silos += 1;
    engine::Log::Infof("silo {} bought for {} diamonds", data.Silos, *price);
    if (paid) paid();
    OnBuyedSiloE.Raise(data.Silos);
    return true;
}

}  // namespace rules
