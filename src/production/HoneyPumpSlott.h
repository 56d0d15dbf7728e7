// HoneyPumpSlott: one pump slot of the farm; honeyPumpId 0 means empty. Its fields as the save and
// the driver see them are in production/ProductionFields.h.
#pragma once

struct HoneyPumpSlott {
    int id = 0;  // equals the slot's index after every rate calculation
    int honeyPumpId = 0;
    friend bool operator==(const HoneyPumpSlott&, const HoneyPumpSlott&) = default;
};
