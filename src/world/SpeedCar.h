// SpeedCar: races across the farm; a tap pays ten to fourteen minutes of money. Its event keeps
// the butterfly's name; nothing listens to it.
#pragma once

#include "engine/Event.h"
#include "world/DropItem.h"

class SpeedCar : public DropItem {
public:
    using ButterflyKill = void();
    static inline engine::Event<> OnButterflyKillE{"SpeedCar.OnButterflyKillE"};

protected:
    int kMin() const override { return 10; }
    int kMaxExclusive() const override { return 15; }
    double factor() const override { return 1; }
    void RaiseKill() override {
        if (OnButterflyKillE.HasSubscribers()) OnButterflyKillE.Raise();
    }
};
