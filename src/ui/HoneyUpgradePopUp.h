// HoneyUpgradePopUp: the next-product upgrade popup with its comparison.
// A shell until its own panel is built: the screen controller already calls its Init.
#pragma once

#include "engine/GameObject.h"

class HoneyUpgradePopUp : public engine::Component {
public:
    // Virtual so that tests can watch when the screen controller calls it.
    virtual void Init() {}
};
