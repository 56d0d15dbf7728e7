/*
 * Switches the product in production, looks products up by id and copies the current id to and
 * from the save snapshot. UpdatSlott sets the id and GameData's honey price together so that they
 * agree; SetRestorableData restores the id without touching that price.
 */
#include "production/ProductData.h"

#include <cassert>

#include "core/GameData.h"

void ProductData::UpdatSlott(const HoneyProduct& nextProd) {
    assert(_gameData && "ProductData without its GameData");
    ProductIdInSlott = nextProd.id;
    _gameData->PreisProHoney = nextProd.preis;
}

// With duplicate ids the first entry wins.
const HoneyProduct* ProductData::FindProduct(int id) const {
    for (const auto& p : honeyProductList) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

ProductData::RuntimeData ProductData::GetRestorableData() const {
    RuntimeData d;
    d.Id = name;
#define BEEFARM_FIELD(type, member, saved, range, domain) d.saved = member;
    BEEFARM_PRODUCTDATA_FIELDS(BEEFARM_FIELD)
#undef BEEFARM_FIELD
    return d;
}

void ProductData::SetRestorableData(const RuntimeData& d) {
#define BEEFARM_FIELD(type, member, saved, range, domain) member = d.saved;
    BEEFARM_PRODUCTDATA_FIELDS(BEEFARM_FIELD)
#undef BEEFARM_FIELD
}
