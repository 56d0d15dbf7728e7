// BuyAmount: how many levels one tap on a generator's buy button buys (one, ten, or as many as
// the money pays for), and what that many cost. The levels are priced by the generator's own
// next-price step, one level after another, so the total is what that many single taps charge.
#pragma once

namespace IdleEngine::Generators {
class Generator;
}
class GameData;

enum class BuyAmount { One, Ten, Max };

struct GeneratorPurchase {
    int count = 0;            // levels a tap buys; 1 for Max when not even one is affordable, 0 at the maximum
    double price = 0;         // their prices summed in purchase order
    bool affordable = false;  // every one of them goes through, one after another
};

// Levels are capped by OwnedMax. Leaves the generator as it is (its stored price included).
GeneratorPurchase PlanPurchase(const IdleEngine::Generators::Generator& generator, const GameData& data, BuyAmount amount);

// The count a mode asks for (Max: the most there are).
int WantedCount(const IdleEngine::Generators::Generator& generator, BuyAmount amount);
