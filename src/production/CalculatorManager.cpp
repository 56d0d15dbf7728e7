/*
 * Works out the farm's honey, money and bee rates from GameData and the generators' effects,
 * writes them back to GameData, and adds pump slots when the effects call for more. Calculate
 * first gathers the effects by generator type, then derives the stored values from those sums and
 * products. It starts from the base values each time, so running it again does not compound
 * earlier results.
 */
#include "production/CalculatorManager.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/Amount.h"
#include "core/GameData.h"
#include "production/GameManager.h"
#include "core/Generator.h"
#include "core/Purchases.h"
#include "engine/Log.h"
#include "production/HoneypumpData.h"

using IdleEngine::Generators::GeneratorType;

// Rounds to the nearest whole number, with exact halves going to the even neighbour: 2.5 gives 2,
// 3.5 gives 4 and -2.5 gives -2.
double RoundHalfToEven(double x) {
    // Infinity minus itself is not a number, so such values are returned unchanged; the range test
    // in Calculate then refuses them.
    if (!std::isfinite(x)) return x;
    const double f = std::floor(x);
    const double diff = x - f;  // exact for doubles
    if (diff < 0.5) return f;
    if (diff > 0.5) return f + 1;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

void CalculatorManager::OnEnable() {
    connections_ += rules::OnBuyGeneratorE.Subscribe(this, &CalculatorManager::RecalculateGenerators);
    connections_ += GameManager::OnUpdateUiE.Subscribe(this, &CalculatorManager::RecalculateGenerators);
}

void CalculatorManager::OnDisable() {
    connections_.Clear();
}

void CalculatorManager::Start() { Calculate(); }

void CalculatorManager::Calculate() {
    assert(_gameData && _honeypumpData && "CalculatorManager references not set");
    GameData& g = *_gameData;

    using amount::Add;
    using amount::Mul;
    // Two honey per bee before any effect: 100 bees give 200.
    honeyRate = Add(g.producedBees, g.producedBees);
    moneyRate = g.PreisProHoney;

    double autoSum = 0;
    double tapSum = 0;
    double moneyProduct = 1;
    float buildTimeSum = 0;
    int32_t extraSlots = 0;

    for (auto* gen : GeneratorList) {
        switch (gen->generatorType) {
            case GeneratorType::BeeAutoklicker: autoSum = Add(autoSum, gen->Calculate()); break;
            case GeneratorType::BeeProdButton: tapSum = Add(tapSum, gen->Calculate()); break;
            // Each effect raises the rate reached so far, so they compound: 200 with two effects
            // of 0.5 goes to 300, then 450.
            case GeneratorType::HoneyMultiplier: honeyRate = Add(Mul(honeyRate, gen->Calculate()), honeyRate); break;
            case GeneratorType::MoneyMultiplier: moneyProduct = Mul(moneyProduct, gen->Calculate()); break;
            case GeneratorType::BeeBuildTime: buildTimeSum += static_cast<float>(gen->Calculate()); break;
            case GeneratorType::PumpenSlott: {
                const double r = RoundHalfToEven(gen->Calculate());
                // Content keeps this small; an effect that does not fit an int counts as no slots
                // instead of an undefined conversion.
                if (r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max()) {
                    // Summed in 64 bits, since two values that each fit an int may not fit one
                    // together.
                    const int64_t sum = int64_t{extraSlots} + static_cast<int64_t>(r);
                    if (sum >= std::numeric_limits<int32_t>::min() && sum <= std::numeric_limits<int32_t>::max()) {
                        extraSlots = static_cast<int32_t>(sum);
                        // Leaves only the switch; the loop goes on with the next generator. A sum
                        // out of range falls through to the warning instead.
                        break;
                    }
                }
                // Calculate runs repeatedly, so the warning is given once per manager and not on
                // each pass.
                if (!warnedSlotEffect_) {
                    warnedSlotEffect_ = true;
                    engine::Log::Warnf("pump-slot generator \"{}\": effect {} is outside the int range, counted as 0",
                                       gen->name, r);
                }
                break;
            }
            case GeneratorType::Honeypump:
            case GeneratorType::BeestockMultiplier: break;
        }
    }

    g.HoneyMultiplier = 1;
    g.HoneyRatePerMinute = honeyRate;
    // Money effects can only raise the price: a product below 1 counts as 1.
    const double m = moneyProduct > 1 ? moneyProduct : 1.0;
    g.MoneyRatePerMinute = Mul(Mul(Mul(honeyRate, g.PreisProHoney), m), g.PrestigFactor);
    g.PumpenMultiplier = 1;
    g.HoneyValue = Mul(m, g.PreisProHoney);
    g.HoneyRatePerTick = honeyRate / 60;
    g.MoneyMultiplier = m;
    g.MoneyRatePerTick = g.MoneyRatePerMinute / 60;
    g.MaxProduceBeesMultiplier = 0;

    auto& slots = _honeypumpData->SlottListe;
    // A negative slot effect cannot make the target smaller than what the list already holds.
    const int64_t target = int64_t{extraSlots} + 4;
    const int64_t count = static_cast<int64_t>(slots.size());
    // Slots are added but never removed: with 2 extra the target is 6, and a longer list stays as
    // it is. New entries all get the same id here, which the next loop replaces with their index.
    for (int64_t i = count; i < target; ++i) slots.push_back({static_cast<int>(count), 0});
    for (size_t i = 0; i < slots.size(); ++i) slots[i].id = static_cast<int>(i);

    g.produceBeesPerTick = autoSum / 60;
    g.beesRatePerMinute = Mul(autoSum, 4);
    // The effects act as percent off a base of 3: a sum of 20 gives 80 * 0.03 = 2.4.
    g.ProduceBeesTimeFactor = buildTimeSum > 0 ? (100.0f - buildTimeSum) * 0.03f : 3.0f;
    // A click makes at least one bee, even with no tap effect.
    g.ProduceBeesPerClick = tapSum > 1 ? tapSum : 1.0;
}
