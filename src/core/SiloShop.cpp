#include "core/SiloShop.h"

#include "core/GameData.h"

std::optional<double> SiloShop::NextPrice(const GameData& data) const {
    // A save may hold more silos than the content now sells; those farms are simply full.
    if (data.Silos < 1 || data.Silos >= maxSilos) return std::nullopt;
    const auto i = static_cast<size_t>(data.Silos - 1);
    if (i >= prices.size()) return std::nullopt;
    return prices[i];
}

bool SiloShop::CanBuy(const GameData& data) const {
    const std::optional<double> price = NextPrice(data);
    return price && data.Diamonds >= *price;
}
