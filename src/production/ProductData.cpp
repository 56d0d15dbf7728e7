/*
 * Switches the product in production, together with its honey price in GameData, and finds
 * products by id.
 */
#include "production/ProductData.h"

#include <cassert>

#include "core/GameData.h"

void ProductData::UpdatSlott(const HoneyProduct& nextProd) {
    assert(_gameData && "ProductData without its GameData");
    ProductIdInSlott = nextProd.id;
    _gameData->PreisProHoney = nextProd.preis;
}

const HoneyProduct* ProductData::FindProduct(int id) const {
    for (const auto& p : honeyProductList) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

ProductData::RuntimeData ProductData::GetRestorableData() const { return {name, ProductIdInSlott}; }

// Restores the id alone; PreisProHoney is set by UpdatSlott, not here.
void ProductData::SetRestorableData(const RuntimeData& data) { ProductIdInSlott = data.productIdinSlott; }
