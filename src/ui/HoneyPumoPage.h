// HoneyPumoPage: the honey pump page; lists every pump slot as a row, rebuilt on every Init.
// A shell until its own panel is built: the screen controller already calls its Init.
#pragma once

#include "engine/GameObject.h"

class HoneyPumoPage : public engine::Component {
public:
    // Virtual so that tests can watch when the screen controller calls it.
    virtual void Init() {}
};
