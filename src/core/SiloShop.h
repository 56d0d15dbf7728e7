// SiloShop: honey silos for diamonds, one at a time, on the content's rising scale up to its
// most. Buying one checks the diamonds, spends them, adds the silo and tells the farm, so the
// page, the driver and the simulator all buy the same way.
#pragma once

#include <optional>
#include <vector>

#include "engine/Event.h"

class GameData;

class SiloShop {
public:
    // Raised after a silo was bought, with the new count.
    static inline engine::Event<int> OnBuyedSiloE{"SiloShop.OnBuyedSiloE"};

    enum class Result { Bought, AtMost, TooFewDiamonds };

    // The most silos a farm may have; a new game has one.
    int maxSilos = 1;
    // prices[i] buys silo i + 2, in diamonds: one price for each silo above the first.
    std::vector<double> prices;

    // The price of the next silo; none once the farm has the most (or the content sells none).
    std::optional<double> NextPrice(const GameData& data) const;
    bool CanBuy(const GameData& data) const;
    Result BuySilo(GameData& data) const;
};
