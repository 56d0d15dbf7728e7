// BeeStockBuyPopUp: the bee stock purchase popup for one stock slot.
// A shell until its own panel is built: the screen controller already calls its Init.
#pragma once

#include "engine/GameObject.h"

class BeeStockBuyPopUp : public engine::Component {
public:
    // Virtual so that tests can watch when the screen controller calls it.
    virtual void Init(int /*SlottNr*/) {}
};
