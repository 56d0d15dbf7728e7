/*
 * Lights a menu badge while at least one offer behind it can be had with the current records.
 * Affordable picks the check for a page, and each check stops at the first offer within reach.
 * Watch sets a badge as it is registered; Refresh brings the registered ones up to date on
 * enabling, on UI updates and after ladder steps. The badge array is indexed by Shop, which ties
 * it to the enum's order.
 */
#include "ui/MenuBadges.h"

#include "core/GameData.h"
#include "core/Generator.h"
#include "production/BeestockData.h"
#include "production/GameManager.h"
#include "production/HoneypumpData.h"
#include "production/PrestigeData.h"
#include "production/ProductData.h"
#include "ui/BeeStockPanelUi.h"
#include "ui/HoneyPumpPanelUi.h"
#include "ui/PrestigePanelUi.h"
#include "ui/ProductPanelUi.h"
#include "ui/ReducerPanelUi.h"

using IdleEngine::Generators::Generator;
using Records = MenuBadges::Records;

namespace {

// Each page's offers, judged as its buttons judge them.

bool AnUpgrade(const Records& r) {
    const GameData& g = *r.gameData;
    for (Generator* gen : r.upgrades) {
        // A generator short of its activation points, or owned to its maximum (10 of 10), is
        // passed over before its price is worked out.
        if (g.EngeenirigPoints < gen->PointsForActivate || gen->Owned >= gen->OwnedMax) continue;
        // The stored price is kept by the panel only while the page is open.
        gen->UpdateNextBiuildCosts();
        if (gen->CanBuild(g)) return true;
    }
    return false;
}

bool ABooster(const Records& r) {
    GameData& g = *r.gameData;
    // Zero means there is no such offer; without the first test it would count as affordable at
    // any diamond balance.
    if (r.cheapestBooster > 0 && g.Diamonds >= r.cheapestBooster) return true;
    // The price reducers, one page further on.
    for (ReducerType type : {ReducerType::Research, ReducerType::HoneyPump, ReducerType::BeeStock}) {
        const bool* owned = ReducerPanelUi::FlagOf(g, type);
        const auto price = ReducerPanelUi::PriceOf(type);
        // A type without a flag or a price is skipped, as is a reducer already owned.
        if (owned && !*owned && price && g.Diamonds >= *price) return true;
    }
    return false;
}

bool APump(const Records& r) {
    if (!r.honeypumpData) return false;
    const GameData& g = *r.gameData;
    for (const HoneyPumpSlott& slot : r.honeypumpData->SlottListe) {
        for (const HoneyPump& pump : r.honeypumpData->HoneyPumps) {
            // Better means a higher id: for a slot holding pump 2, only pumps from 3 up count, at
            // the price after reducers.
            if (pump.id > slot.honeyPumpId && g.Money >= HoneyPumpPanelUi::PriceAfterReducers(g, pump.price)) return true;
        }
    }
    return false;
}

bool AStock(const Records& r) {
    if (!r.beestockData) return false;
    const GameData& g = *r.gameData;
    for (int slot = 1; slot <= 4; ++slot) {
        const int level = r.beestockData->LevelInSlot(slot);
        for (const BeeStock& stock : r.beestockData->beeStocks) {
            if (stock.level > level && g.Money >= BeeStockPanelUi::PriceAfterReducers(g, stock.price)) return true;
        }
    }
    return false;
}

bool AProduct(const Records& r) {
    if (!r.productData) return false;
    for (const HoneyProduct& p : r.productData->honeyProductList) {
        // Any later product counts, not just the next: with product 2 in production and 500 made,
        // product 4 at 400 lights the badge even if product 3 costs 600.
        if (p.id > r.productData->ProductIdInSlott && r.gameData->ProducedMoneyPerProduct >= p.upgradePrice) return true;
    }
    return false;
}

bool ALevel(const Records& r) {
    if (!r.prestigeData) return false;
    for (const PrestigeLevel& l : r.prestigeData->prestigeLevelList) {
        if (l.id > r.prestigeData->prestigeIdInSlott && r.gameData->ProducedMoneyPerProduct >= l.preisToUpgrade) return true;
    }
    return false;
}

}  // namespace

bool MenuBadges::Affordable(Shop shop, const Records& r) {
    // The checks use gameData without testing it, so this guard has to come first; they test the
    // other records themselves.
    if (!r.gameData) return false;
    switch (shop) {
        case Shop::Upgrades: return AnUpgrade(r);
        case Shop::Boosters: return ABooster(r);
        case Shop::Pumps: return APump(r);
        case Shop::Stocks: return AStock(r);
        case Shop::Products: return AProduct(r);
        case Shop::Prestige: return ALevel(r);
        case Shop::Count: break;
    }
    return false;
}

void MenuBadges::Watch(Shop shop, engine::ObjectHandle badge) {
    // Count is the array's size, so as an index it would fall one past the end.
    if (shop == Shop::Count) return;
    badges_[static_cast<size_t>(shop)] = badge;
    if (engine::GameObject* o = badge.Get()) o->SetActive(Affordable(shop, records_));
}

void MenuBadges::OnEnable() {
    connections_ += GameManager::OnUpdateUiE.Subscribe(this, &MenuBadges::Refresh);
    // A ladder step resets the run at once: the badges go out with the money.
    connections_ += ProductPanelUi::OnChangeProductE.Subscribe(this, &MenuBadges::Refresh);
    connections_ += PrestigePanelUi::OnUpgradePrestigeE.Subscribe(this, &MenuBadges::Refresh);
    // Catches up on whatever changed while no event was subscribed.
    Refresh();
}

void MenuBadges::OnDisable() { connections_.Clear(); }

void MenuBadges::Refresh() {
    for (size_t i = 0; i < badges_.size(); ++i) {
        engine::GameObject* o = badges_[i].Get();
        if (!o) continue;
        const bool lit = Affordable(static_cast<Shop>(i), records_);
        // Only a real change reaches SetActive, so an update that alters nothing leaves the object
        // alone.
        if (o->activeSelf() != lit) o->SetActive(lit);
    }
}
