// SiloShop: the honey silos for sale, one at a time, on the content's rising scale of diamond
// prices up to its most. Buying one is rules::BuySilo (core/Purchases.h), which raises
// OnBuyedSiloE; the page, the simulator and the offline report read the next price here.
#pragma once

#include <optional>
#include <vector>

#include "core/Purchases.h"
#include "engine/Event.h"

class GameData;

class SiloShop {
public:
    // Raised after a silo was bought, with the new count.
    static inline engine::Event<int>& OnBuyedSiloE = rules::OnBuyedSiloE;

    // The most silos a farm may have; a new game has one.
    int maxSilos = 1;
    // prices[i] buys silo i + 2, in diamonds: one price for each silo above the first.
    std::vector<double> prices;

    // The price of the next silo; none once the farm has the most (or the content sells none).
    std::optional<double> NextPrice(const GameData& data) const;
    bool CanBuy(const GameData& data) const;
};
