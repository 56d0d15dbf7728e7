// HoneyPumpSlott3d: the tappable base of a pump slot in the farm, bound to one slot record; a tap
// opens the popup that buys or upgrades that slot's pump.
#pragma once

#include <optional>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "production/HoneyPumpSlott.h"
#include "production/PumpSlotBase.h"

class HoneypumpData;

class HoneyPumpSlott3d : public engine::Component, public PumpSlotBase {
public:
    HoneypumpData* _honeyPumpData = nullptr;
    int slotId = -1;

    // Binds the slot record whose id is `id` (none when the list has no such slot).
    void Init(int id) override;
    const std::optional<HoneyPumpSlott>& slot() const { return slott; }

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerRelease(bool endedDrag);

private:
    std::optional<HoneyPumpSlott> slott;
    engine::ScopedConnection tap_;  // held while enabled
};
