// PumpSlotBase: what the pump calculator asks of the slot base it creates at position i, to bind
// itself to the slot record whose id is i. The farm's HoneyPumpSlott3d is one; the calculator
// knows it by this face only, as the farm's objects sit in a layer above it.
#pragma once

class PumpSlotBase {
public:
    virtual void Init(int id) = 0;

protected:
    ~PumpSlotBase() = default;
};
