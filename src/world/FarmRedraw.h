// FarmRedraw: keeps the farm's drawing of pump slots and bee stocks in step with the records.
//
// The calculators draw at start and on pump, stock and product changes, but the slot list also
// grows under them (the rate calculation adds a new game's empty slots after the pump calculator
// has drawn its first one; a pump-slot upgrade adds one more), and a prestige resets the records
// without a redraw. A saved game reloaded is drawn from the records, so the live farm must show
// the same: after each of those moments this compares what stands with the records and asks the
// calculator concerned to draw again when they differ.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"

class HoneypumpCalculator;
class BeestockCalculator;

class FarmRedraw : public engine::Component {
public:
    engine::Ref<HoneypumpCalculator> pumps;
    engine::Ref<BeestockCalculator> stocks;

    void OnEnable() override;
    void OnDisable() override;
    // After every calculator's first run: the first frame of the farm shows what the records say.
    void Start() override;

    void Check();
    bool PumpsMatch() const;
    bool StocksMatch() const;

private:
    engine::ConnectionList connections_;  // held while enabled
};
