/*
 * Puts a prestige level into effect and finds levels by id; UpgradeSlott writes the id here and in
 * GameData, so both agree.
 */
#include "production/PrestigeData.h"

#include "core/GameData.h"

void PrestigeData::UpgradeSlott(const PrestigeLevel& nextLevel, GameData& gameData) {
    prestigeIdInSlott = nextLevel.id;
    gameData.PrestigeLevel = nextLevel.id;
    gameData.PrestigFactor = nextLevel.prestigeFaktor;
}

const PrestigeLevel* PrestigeData::FindLevel(int id) const {
    for (const auto& l : prestigeLevelList) {
        if (l.id == id) return &l;
    }
    return nullptr;
}
