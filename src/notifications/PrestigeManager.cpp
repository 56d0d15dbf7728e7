/*
 * Polls the prestige ladder on a countdown: a look takes the next level, compares its price with
 * the money produced, and raises the alert only if no toast for it is up.
 */
#include "notifications/PrestigeManager.h"

#include <algorithm>

#include "core/GameData.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "notifications/NotificationAlerts.h"
#include "production/PrestigeData.h"

void PrestigeManager::Update(float dt) {
    checkMoneyTimer -= dt;
    if (checkMoneyTimer > 0) return;
    // Restarted before the checks, so a look that ends early also waits the full interval.
    checkMoneyTimer = kCheckSeconds;
    const PrestigeLevel* next = _prestigeData.FindLevel(_prestigeData.prestigeIdInSlott + 1);
    if (!next) return;
    engine::Log::Infof("Prod Manager Prestige Upgrageprice:{}", next->preisToUpgrade);
    // The money made with the current product: a product change or a prestige starts it at 0.
    if (_gameData.ProducedMoneyPerProduct < next->preisToUpgrade) return;
    engine::Log::Info("Prod Manager: kann Upgraden");
    if (scene().Find("UpgradePrestige")) return;
    if (NotificationAlerts* alerts = notificationAlerts.Get()) alerts->UpgradeNextPrestige();
}

float PrestigeManager::IdleFor() const { return std::max(0.f, checkMoneyTimer); }
