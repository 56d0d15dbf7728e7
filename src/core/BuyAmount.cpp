/*
 * Plans a purchase without making it: WantedCount turns the mode into a number of levels, then
 * PlanPurchase prices them one at a time on a scratch generator while drawing down a copy of the
 * wallet. Neither the real generator nor the game data is changed.
 */
#include "core/BuyAmount.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/Generator.h"

using IdleEngine::Generators::Currency;
using IdleEngine::Generators::Generator;

int WantedCount(const Generator& generator, BuyAmount amount) {
    const int left = std::max(0, generator.OwnedMax - generator.Owned);
    switch (amount) {
        case BuyAmount::One: return std::min(1, left);
        case BuyAmount::Ten: return std::min(10, left);
        case BuyAmount::Max: return left;
    }
    return 0;
}

GeneratorPurchase PlanPurchase(const Generator& generator, const GameData& data, BuyAmount amount) {
    GeneratorPurchase plan;
    const int wanted = WantedCount(generator, amount);
    if (wanted == 0) return plan;
    // Only what the price step reads, so the plan copies no texts.
    Generator step;
    step.BaseCost = generator.BaseCost;
    step.CostFactor = generator.CostFactor;
    step.Owned = generator.Owned;
    step._gameData = generator._gameData;
    const bool payable = generator.currency == Currency::Gold || generator.currency == Currency::Diamond;
    double wallet = generator.currency == Currency::Diamond ? data.Diamonds : data.Money;
    bool allPaid = payable;
    for (int i = 0; i < wanted; ++i) {
        const double price = step.UpdateNextBiuildCosts();
        // As Buy tests it: the wallet as the earlier levels left it against this level's price.
        const bool pays = payable && wallet >= price;
        // Max stops at the first level the wallet can't pay: with 70 and prices of 10, 20, 40 and
        // 80 it plans three levels for 70. One and Ten go on past it, so the plan shows the full
        // price and is merely not affordable.
        if (amount == BuyAmount::Max && !pays) {
            if (plan.count == 0) {
                plan.count = 1;
                plan.price = price;
                return plan;
            }
            break;
        }
        allPaid = allPaid && pays;
        wallet -= price;
        plan.price += price;
        ++plan.count;
        ++step.Owned;
    }
    plan.affordable = allPaid;
    return plan;
}
