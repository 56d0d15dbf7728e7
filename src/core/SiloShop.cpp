#include "core/SiloShop.h"

#include "core/GameData.h"
#include "engine/Log.h"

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

SiloShop::Result SiloShop::BuySilo(GameData& data) const {
    const std::optional<double> price = NextPrice(data);
    if (!price) {
        engine::Log::Infof("silo: the farm has {} of at most {}; nothing bought", data.Silos, maxSilos);
        return Result::AtMost;
    }
    if (data.Diamonds < *price) {
        engine::Log::Infof("silo {}: {} diamonds short, nothing bought", data.Silos + 1, *price - data.Diamonds);
        return Result::TooFewDiamonds;
    }
    data.Diamonds -= *price;
    data.Silos += 1;
    engine::Log::Infof("silo {} bought for {} diamonds", data.Silos, *price);
    if (OnBuyedSiloE.HasSubscribers()) OnBuyedSiloE.Raise(data.Silos);
    return Result::Bought;
}
