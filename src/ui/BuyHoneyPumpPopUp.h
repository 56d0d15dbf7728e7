// BuyHoneyPumpPopUp: the honey pump purchase popup for one pump slot.
// A shell until its own panel is built: the screen controller already calls its Init.
#pragma once

#include "engine/GameObject.h"
#include "production/HoneyPumpSlott.h"

class BuyHoneyPumpPopUp : public engine::Component {
public:
    // Virtual so that tests can watch when the screen controller calls it.
    virtual void Init(HoneyPumpSlott /*slott*/) {}
};
