// Butterfly: flutters at one of the farm's spawn points; a tap pays a quarter of a minute's money
// one to seven times over and counts towards the next interstitial.
#pragma once

#include "engine/Event.h"
#include "world/DropItem.h"

class Butterfly : public DropItem {
public:
    using ButterflyKill = void();
    static inline engine::Event<> OnButterflyKillE{"Butterfly.OnButterflyKillE"};

protected:
    int kMin() const override { return 1; }
    int kMaxExclusive() const override { return 8; }
    double factor() const override { return 0.25; }
    void RaiseKill() override {
        if (OnButterflyKillE.HasSubscribers()) OnButterflyKillE.Raise();
    }
};
