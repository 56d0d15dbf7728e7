// ProductManager: tells the player when the money made with the current product reaches the
// price of the next one. It looks every 35 seconds (the first time after 15) and tells again at
// every look while the step stays affordable and its toast is not on screen.
#pragma once

#include "engine/GameObject.h"

class GameData;
class ProductData;
class NotificationAlerts;

class ProductManager : public engine::Component {
public:
    static constexpr float kCheckSeconds = 35;

    ProductManager(GameData& gameData, ProductData& productData) : _gameData(gameData), _productData(productData) {}

    GameData& _gameData;
    ProductData& _productData;
    engine::Ref<NotificationAlerts> notificationAlerts;

    void Update(float dt) override;
    float IdleFor() const override;

private:
    float checkMoneyTimer = 15;
};
