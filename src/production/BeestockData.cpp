/*
 * Reads and writes the four slot levels by number, finds a level's catalogue entry, and copies the
 * saved fields to and from a snapshot.
 */
#include "production/BeestockData.h"

// The level is stored unchecked; StockAt is where one outside the catalogue shows up.
void BeestockData::UpdateBeeStock(int beestockId, int slotNr) {
    switch (slotNr) {
        case 1: idInBeestock1 = beestockId; break;
        case 2: idInBeestock2 = beestockId; break;
        case 3: idInBeestock3 = beestockId; break;
        case 4: idInBeestock4 = beestockId; break;
        default: break;
    }
}

int BeestockData::LevelInSlot(int slotNr) const {
    switch (slotNr) {
        case 1: return idInBeestock1;
        case 2: return idInBeestock2;
        case 3: return idInBeestock3;
        case 4: return idInBeestock4;
        default: return 0;
    }
}

const BeeStock* BeestockData::StockAt(int level) const {
    if (level < 0 || static_cast<size_t>(level) >= beeStocks.size()) return nullptr;
    // Points into beeStocks, so it is valid only until that vector changes.
    return &beeStocks[static_cast<size_t>(level)];
}

BeestockData::RuntimeData BeestockData::GetRestorableData() const {
    RuntimeData d;
    d.Id = name;
// RuntimeData and both copy directions expand the same field list, so a field added there reaches
// all three.
#define BEEFARM_FIELD(type, member, saved, range, domain) d.saved = member;
    BEEFARM_BEESTOCKDATA_FIELDS(BEEFARM_FIELD)
#undef BEEFARM_FIELD
    return d;
}

void BeestockData::SetRestorableData(const RuntimeData& d) {
#define BEEFARM_FIELD(type, member, saved, range, domain) member = d.saved;
    BEEFARM_BEESTOCKDATA_FIELDS(BEEFARM_FIELD)
#undef BEEFARM_FIELD
}
