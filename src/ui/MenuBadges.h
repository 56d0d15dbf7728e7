// MenuBadges: the dots on the bottom menu's buttons, each lit while something on its page can
// be bought or taken now. Checked once a simulation step (and after a ladder step), not every
// frame, over lists made when the menu is built, so a check allocates nothing.
#pragma once

#include <array>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"

namespace IdleEngine::Generators {
class Generator;
}
class BeestockData;
class GameData;
class HoneypumpData;
class PrestigeData;
class ProductData;

class MenuBadges : public engine::Component {
public:
    // The pages a badge can stand for.
    enum class Shop { Upgrades, Boosters, Pumps, Stocks, Products, Prestige, Count };

    struct Records {
        GameData* gameData = nullptr;
        HoneypumpData* honeypumpData = nullptr;
        BeestockData* beestockData = nullptr;
        ProductData* productData = nullptr;
        PrestigeData* prestigeData = nullptr;
        // The generators the upgrades page sells.
        std::vector<IdleEngine::Generators::Generator*> upgrades;
        // The diamond price of the cheapest time warp or convoy on the boosters page; none: 0.
        double cheapestBooster = 0;
    };

    MenuBadges() = default;
    explicit MenuBadges(Records records) : records_(std::move(records)) {}

    // The badge object that stands for `shop`'s page.
    void Watch(Shop shop, engine::ObjectHandle badge);
    // Whether anything on `shop`'s page is within reach with what `r` holds now.
    static bool Affordable(Shop shop, const Records& r);

    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ConnectionList connections_;  // held while enabled
    Records records_;
    std::array<engine::ObjectHandle, static_cast<size_t>(Shop::Count)> badges_{};
};
