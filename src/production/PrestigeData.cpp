/*
 * Applies a chosen prestige level and copies the current one to and from the save snapshot.
 * UpgradeSlott writes the id to this record and to GameData together with the factor;
 * SetRestorableData fills this record alone and leaves GameData as it is.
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

PrestigeData::RuntimeData PrestigeData::GetRestorableData() const {
    RuntimeData d;
    d.Id = name;
// The table's single entry expands to d.PrestigeIdInSlott = prestigeIdInSlott.
#define BEEFARM_FIELD(type, member, saved, range, domain) d.saved = member;
    BEEFARM_PRESTIGEDATA_FIELDS(BEEFARM_FIELD)
#undef BEEFARM_FIELD
    return d;
}

void PrestigeData::SetRestorableData(const RuntimeData& d) {
#define BEEFARM_FIELD(type, member, saved, range, domain) member = d.saved;
    BEEFARM_PRESTIGEDATA_FIELDS(BEEFARM_FIELD)
#undef BEEFARM_FIELD
}
