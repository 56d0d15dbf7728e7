// PrestigePage: the prestige page; lists the prestige ladder, rebuilt on every Init.
// A shell until its own panel is built: the screen controller already calls its Init.
#pragma once

#include "engine/GameObject.h"

class PrestigePage : public engine::Component {
public:
    // Virtual so that tests can watch when the screen controller calls it.
    virtual void Init() {}
};
