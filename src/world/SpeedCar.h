// SpeedCar: a speed car that pays when tapped; its event keeps the butterfly's name.
// Only its static event lives here so far; the component itself comes later.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"

class SpeedCar : public engine::Component {
public:
    using ButterflyKill = void();
    static inline engine::Event<> OnButterflyKillE{"SpeedCar.OnButterflyKillE"};
};
