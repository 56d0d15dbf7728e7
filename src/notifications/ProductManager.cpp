/*
 * A countdown spaces out looks at the product ladder, and a look raises the upgrade alert once the
 * produced money covers the next product's price.
 */
#include "notifications/ProductManager.h"

#include <algorithm>

#include "core/GameData.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "notifications/NotificationAlerts.h"
#include "production/ProductData.h"

void ProductManager::Update(float dt) {
    checkMoneyTimer -= dt;
    if (checkMoneyTimer > 0) return;
    checkMoneyTimer = kCheckSeconds;
    const HoneyProduct* next = _productData.FindProduct(_productData.ProductIdInSlott + 1);
    // Without a product under the next id the look ends here; the countdown set above already runs
    // toward another.
    if (!next) return;
    engine::Log::Infof("Prod Manager:{}", next->upgradePrice);
    if (_gameData.ProducedMoneyPerProduct < next->upgradePrice) return;
    engine::Log::Info("Prod Manager: kann Upgraden");
    // Its toast shows an object of that name: no second one while it is up.
    if (scene().Find("UpgradeProduct")) return;
    if (NotificationAlerts* alerts = notificationAlerts.Get()) alerts->UpgradeNextProduct();
}

float ProductManager::IdleFor() const { return std::max(0.f, checkMoneyTimer); }
