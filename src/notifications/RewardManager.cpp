#include "notifications/RewardManager.h"

#include <algorithm>

#include "engine/Scene.h"
#include "notifications/NotificationAlerts.h"

// One bonus at most per frame, and the count starts again from nothing: a long frame does not
// carry its overshoot into the next interval.
void RewardManager::Update(float dt) {
    FirstRewarTimerTmp += dt;
    if (FirstRewarTimerTmp < FirstRewarTimer) return;
    FirstRewarTimerTmp = 0;
    CreateBonus();
}

float RewardManager::IdleFor() const { return std::max(0.f, FirstRewarTimer - FirstRewarTimerTmp); }

void RewardManager::CreateBonus() {
    engine::Random* random = scene().platform().random;
    const int r = (random ? *random : fallbackRandom_).Range(0, 10);
    if (r <= 1) {
        CheckBonusDiamant();
    } else {
        CheckBonusGold();
    }
}

void RewardManager::CheckBonusGold() {
    if (NotificationAlerts* alerts = notificationAlerts.Get()) alerts->AddBonusGold();
}

void RewardManager::CheckBonusDiamant() {
    if (NotificationAlerts* alerts = notificationAlerts.Get()) alerts->AddBonusDiamant();
}
