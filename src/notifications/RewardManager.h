// RewardManager: every `FirstRewarTimer` seconds of play it offers a bonus: diamonds two times
// in ten, gold otherwise. The time counts only while the game runs.
#pragma once

#include "engine/GameObject.h"
#include "engine/Random.h"

class NotificationAlerts;

class RewardManager : public engine::Component {
public:
    engine::Ref<NotificationAlerts> notificationAlerts;
    float FirstRewarTimer = 180;

    void Update(float dt) override;
    float IdleFor() const override;

    void CreateBonus();
    void CheckBonusGold();
    void CheckBonusDiamant();

    float Elapsed() const { return FirstRewarTimerTmp; }

private:
    float FirstRewarTimerTmp = 0;
    engine::Random fallbackRandom_{1};  // a scene without the platform's generator (tests)
};
