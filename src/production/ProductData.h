// ProductData: the product catalogue and the product in production.
#pragma once

#include <string>
#include <vector>

#include "production/HoneyProduct.h"
#include "production/ProductionFields.h"

class GameData;

class ProductData {
public:
    std::string name = "ProductData";
    GameData* _gameData = nullptr;
    std::vector<HoneyProduct> honeyProductList;  // authored, never changed at run time
    int ProductIdInSlott = 1;

    // The snapshot for the save file, from production/ProductionFields.h.
    struct RuntimeData {
        std::string Id;
#define BEEFARM_FIELD(type, member, saved, range, domain) type saved{};
        BEEFARM_PRODUCTDATA_FIELDS(BEEFARM_FIELD)
#undef BEEFARM_FIELD
    };

    // rules::ChangeProduct calls this before it resets the run.
    void UpdatSlott(const HoneyProduct& nextProd);
    // Catalogue entry by id, or nullptr.
    const HoneyProduct* FindProduct(int id) const;

    RuntimeData GetRestorableData() const;
    void SetRestorableData(const RuntimeData& data);
};
