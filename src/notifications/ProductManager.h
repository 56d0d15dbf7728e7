// ProductManager: tells the player once when the money made with the current product reaches
// the price of the next one. It looks every 35 seconds (the first time after 15).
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
    // The product last announced as affordable, 0 for none. Once told, the player is not told
    // again every check; a new step (a product change resets the money made) is told anew.
    int announcedId_ = 0;
};
