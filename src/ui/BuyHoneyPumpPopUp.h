// BuyHoneyPumpPopUp: the honey pump purchase popup for one pump slot (the offer popup of
// ui/OfferPopUp.h): an offer row for every better pump, and a last row saying that nothing
// better follows.
#pragma once

#include "production/HoneyPumpSlott.h"
#include "ui/OfferPopUp.h"

class HoneypumpData;

class BuyHoneyPumpPopUp : public OfferPopUp {
public:
    BuyHoneyPumpPopUp() = default;
    explicit BuyHoneyPumpPopUp(HoneypumpData& pumps) : _honeyData(&pumps) {}

    HoneypumpData* _honeyData = nullptr;
    HoneyPumpSlott _slott;

    // Virtual so that tests can watch when the screen controller calls it.
    virtual void Init(HoneyPumpSlott slott);
};
