// HoneyPumpSlott3d: the tappable base of a pump slot in the farm scene, bound to one slot id.
// Only the binding lives here so far; the tap that opens the pump offers comes later.
#pragma once

#include "engine/GameObject.h"

class HoneyPumpSlott3d : public engine::Component {
public:
    int slotId = -1;
    void Init(int id) { slotId = id; }
};
