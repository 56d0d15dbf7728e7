// PrestigeData: the prestige ladder and the level in effect.
#pragma once

#include <string>
#include <vector>

#include "production/PrestigeLevel.h"
#include "production/ProductionFields.h"

class GameData;

class PrestigeData {
public:
    std::string name = "PrestigeData";
    std::vector<PrestigeLevel> prestigeLevelList;  // authored, never changed at run time
    int prestigeIdInSlott = 0;

    // The snapshot for the save file, from production/ProductionFields.h.
    struct RuntimeData {
        std::string Id;
#define BEEFARM_FIELD(type, member, saved, range, domain) type saved{};
        BEEFARM_PRESTIGEDATA_FIELDS(BEEFARM_FIELD)
#undef BEEFARM_FIELD
    };

    // Neither checks nor charges the price: the panel offers only reached levels and the reset
    // that follows takes the run's money.
    void UpgradeSlott(const PrestigeLevel& nextLevel, GameData& gameData);
    const PrestigeLevel* FindLevel(int id) const;

    RuntimeData GetRestorableData() const;
    void SetRestorableData(const RuntimeData& data);
};
