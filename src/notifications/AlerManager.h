// AlerManager: the two capacity rules. Every `TimeInterwal` seconds it warns when the bees pass
// 85 % of their cap or the honey flow 85 % of the pump capacity, unless that warning is already
// on screen.
#pragma once

#include "engine/GameObject.h"

class GameData;
class NotificationAlerts;

class AlerManager : public engine::Component {
public:
    static constexpr double kThreshold = 0.85;

    explicit AlerManager(GameData& gameData) : _gameData(gameData) {}

    GameData& _gameData;
    engine::Ref<NotificationAlerts> notificationAlerts;
    float TimeInterwal = 30;

    void Update(float dt) override;
    float IdleFor() const override;

private:
    // Starts as if a full minute had passed, so a short interval checks on the first frame.
    float interwalTmp = 60;
    void CheckBees();
    void CheckHoney();
    bool Showing(const char* name) const;
};
