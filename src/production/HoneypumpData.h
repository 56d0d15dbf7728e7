// HoneypumpData: the pump catalogue and the player's pump slots, shared by every component
// that deals with pumps.
#pragma once

#include <string>
#include <vector>

#include "production/HoneyPump.h"
#include "production/HoneyPumpSlott.h"

class HoneypumpData {
public:
    std::string name = "HoneypumpData";
    std::vector<HoneyPump> HoneyPumps;  // authored, never changed at run time
    std::vector<HoneyPumpSlott> SlottListe;

    struct RuntimeData {
        std::string Id;
        std::vector<HoneyPumpSlott> SlottList;
    };

    void UpdatePumpSlott(int slotId, int pumpenId);
    // First catalogue entry with this id, or nullptr.
    const HoneyPump* FindPump(int id) const;

    RuntimeData GetRestorableData() const;
    void SetRestorableData(const RuntimeData& data);
};
