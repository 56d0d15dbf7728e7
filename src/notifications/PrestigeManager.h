// PrestigeManager: tells the player once when the money made with the current product reaches
// the price of the next prestige level. It looks every 35 seconds.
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
    // The level last announced as reachable, -1 for none (level ids start at 0).
    int announcedId_ = -1;
};
