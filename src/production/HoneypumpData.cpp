/*
 * Keeps the pump id of each slot, finds pumps by id, and copies the slot list to and from a save
 * record.
 */
#include "production/HoneypumpData.h"

#include "engine/Log.h"

// Changes the first slot with this id; an unknown slotId changes nothing and adds no slot.
void HoneypumpData::UpdatePumpSlott(int slotId, int pumpenId) {
    engine::Log::Infof("Slott: {} HoneypumpeId: {}", slotId, pumpenId);
    for (auto& slot : SlottListe) {
        if (slot.id == slotId) {
            slot.honeyPumpId = pumpenId;
            return;
        }
    }
}

const HoneyPump* HoneypumpData::FindPump(int id) const {
    for (const auto& p : HoneyPumps) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

HoneypumpData::RuntimeData HoneypumpData::GetRestorableData() const { return {name, SlottListe}; }

void HoneypumpData::SetRestorableData(const RuntimeData& data) { SlottListe = data.SlottList; }
