// PrestigeManager: tells the player when the money made with the current product reaches the
// price of the next prestige level. It looks every 35 seconds and tells again at every look
// while the level stays reachable and its toast is not on screen.
#pragma once

#include "engine/GameObject.h"

class GameData;
class PrestigeData;
class NotificationAlerts;

class PrestigeManager : public engine::Component {
public:
    static constexpr float kCheckSeconds = 35;

    PrestigeManager(GameData& gameData, PrestigeData& prestigeData) : _gameData(gameData), _prestigeData(prestigeData) {}

    GameData& _gameData;
    PrestigeData& _prestigeData;
    engine::Ref<NotificationAlerts> notificationAlerts;

    void Update(float dt) override;
    float IdleFor() const override;

private:
    float checkMoneyTimer = kCheckSeconds;
};
