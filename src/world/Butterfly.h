// Butterfly: a butterfly that pays when tapped; raises its event when tapped.
// Only its static event lives here so far; the component itself comes later.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"

class Butterfly : public engine::Component {
public:
    using ButterflyKill = void();
    static inline engine::Event<> OnButterflyKillE{"Butterfly.OnButterflyKillE"};
};
