// BeeStockBuyPopUp: the bee stock purchase popup for one stock slot (the offer popup of
// ui/OfferPopUp.h): what the slot holds, an offer row for every bigger stock, and a last row
// saying that nothing bigger follows.
#pragma once

#include "ui/OfferPopUp.h"

class BeestockData;

class BeeStockBuyPopUp : public OfferPopUp {
public:
    BeeStockBuyPopUp() = default;
    explicit BeeStockBuyPopUp(BeestockData& stocks) : _beeStockData(&stocks) {}

    BeestockData* _beeStockData = nullptr;

    // Virtual so that tests can watch when the screen controller calls it.
    virtual void Init(int SlottNr);

    // The level the offers must beat: the slot's, or 0 when the slot holds a level the
    // catalogue does not have.
    int Level() const { return _level; }

private:
    int _level = 0;
};
