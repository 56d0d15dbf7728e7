// PrestigeData: the prestige ladder and the level in effect.
#pragma once

#include <string>
#include <vector>

#include "production/PrestigeLevel.h"

class GameData;

class PrestigeData {
public:
    std::string name = "PrestigeData";
    std::vector<PrestigeLevel> prestigeLevelList;  // authored, never changed at run time
    int prestigeIdInSlott = 0;

    struct RuntimeData {
        std::string Id;
        int PrestigeIdInSlott = 0;
    };

    // Neither checks nor charges the price: the panel offers only reached levels and the reset
    // that follows takes the run's money.
    void UpgradeSlott(const PrestigeLevel& nextLevel, GameData& gameData);
    const PrestigeLevel* FindLevel(int id) const;

    RuntimeData GetRestorableData() const { return {name, prestigeIdInSlott}; }
    void SetRestorableData(const RuntimeData& data) { prestigeIdInSlott = data.PrestigeIdInSlott; }
};
