// The two ladders the money made with one honey climbs, the honey products and the prestige
// levels, described alike: their steps, the step the farm stands on, a step's price and the
// operation that climbs to it. The pages, rows and watchers of both are written once over this.
#pragma once

#include <vector>

#include "production/HoneyProduct.h"
#include "production/PrestigeData.h"
#include "production/PrestigeLevel.h"
#include "production/ProductData.h"
#include "production/ProductionPurchases.h"

struct ProductLadder {
    using Data = ProductData;
    using Step = HoneyProduct;
    static const std::vector<Step>& Steps(const Data& d) { return d.honeyProductList; }
    static int Current(const Data& d) { return d.ProductIdInSlott; }
    static const Step* Find(const Data& d, int id) { return d.FindProduct(id); }
    static double Price(const Step& s) { return s.upgradePrice; }
    static Data* DataOf(const rules::RunRecords& r) { return r.productData; }
    static bool Climb(const rules::RunRecords& r, const Step& s) { return rules::ChangeProduct(r, s); }
};

struct PrestigeLadder {
    using Data = PrestigeData;
    using Step = PrestigeLevel;
    static const std::vector<Step>& Steps(const Data& d) { return d.prestigeLevelList; }
    static int Current(const Data& d) { return d.prestigeIdInSlott; }
    static const Step* Find(const Data& d, int id) { return d.FindLevel(id); }
    static double Price(const Step& s) { return s.preisToUpgrade; }
    static Data* DataOf(const rules::RunRecords& r) { return r.prestigeData; }
    static bool Climb(const rules::RunRecords& r, const Step& s) { return rules::UpgradePrestige(r, s); }
};
