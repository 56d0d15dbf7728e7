// BeestockData: the bee-stock catalogue and the levels in the farm's four stock slots.
#pragma once

#include <string>
#include <vector>

#include "production/BeeStock.h"
#include "production/ProductionFields.h"

class BeestockData {
public:
    std::string name = "BeestockData";
    std::vector<BeeStock> beeStocks;  // authored; index = level
    int idInBeestock1 = 0;
    int idInBeestock2 = 0;
    int idInBeestock3 = 0;
    int idInBeestock4 = 0;
    double TotalMultiplier = 1;

    // The snapshot for the save file, from production/ProductionFields.h.
    struct RuntimeData {
        std::string Id;
#define BEEFARM_FIELD(type, member, saved, range, domain) type saved{};
        BEEFARM_BEESTOCKDATA_FIELDS(BEEFARM_FIELD)
#undef BEEFARM_FIELD
    };

    // Slots are numbered 1 to 4; any other number changes nothing.
    void UpdateBeeStock(int beestockId, int slotNr);
    // Level in slot 1..4, or 0 for any other slot number.
    int LevelInSlot(int slotNr) const;
    // The catalogue entry of this level, or nullptr when the level is outside the catalogue.
    const BeeStock* StockAt(int level) const;

    RuntimeData GetRestorableData() const;
    void SetRestorableData(const RuntimeData& data);
};
