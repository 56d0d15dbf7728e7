// LadderWatcher: tells the player when the money made with the current product reaches the
// price of the ladder's next step. It looks every 35 seconds (the first time after the kind's
// first wait) and tells again at every look while the step stays affordable and its toast is
// not on screen. ProductManager and PrestigeManager are this watcher over their ladder.
//
// `W` is a ladder (production/Ladder.h) with `kFirstCheck`, the wait before the first look;
// `kPriceLog`, the log line's words before the price; `kToast`, the object the alert's toast
// shows; and `Alert`, which raises the alert.
#pragma once

#include <algorithm>

#include "core/GameData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "notifications/NotificationAlerts.h"
#include "production/Ladder.h"

template <class W>
class LadderWatcher : public engine::Component {
public:
    using Data = typename W::Data;
    static constexpr float kCheckSeconds = 35;

    LadderWatcher(GameData& gameData, Data& data) : _gameData(gameData), ladderData(data) {}

    GameData& _gameData;
    Data& ladderData;
    engine::Ref<NotificationAlerts> notificationAlerts;

    void Update(float dt) override {
        checkMoneyTimer -= dt;
        if (checkMoneyTimer > 0) return;
        checkMoneyTimer = kCheckSeconds;
        const auto* next = W::Find(ladderData, W::Current(ladderData) + 1);
        if (!next) return;
        engine::Log::Infof("{}{}", W::kPriceLog, W::Price(*next));
        // The money made with the current product: a product change or a prestige starts it at 0.
        if (_gameData.ProducedMoneyPerProduct < W::Price(*next)) return;
        engine::Log::Info("Prod Manager: kann Upgraden");
        // Its toast shows an object of that name: no second one while it is up.
        if (scene().Find(W::kToast)) return;
        if (NotificationAlerts* alerts = notificationAlerts.Get()) W::Alert(*alerts);
    }
    float IdleFor() const override { return std::max(0.f, checkMoneyTimer); }

private:
    float checkMoneyTimer = W::kFirstCheck;
};

struct ProductWatch : ProductLadder {
    static constexpr float kFirstCheck = 15;
    static constexpr const char* kPriceLog = "Prod Manager:";
    static constexpr const char* kToast = "UpgradeProduct";
    static void Alert(NotificationAlerts& alerts) { alerts.UpgradeNextProduct(); }
};

struct PrestigeWatch : PrestigeLadder {
    static constexpr float kFirstCheck = 35;
    static constexpr const char* kPriceLog = "Prod Manager Prestige Upgrageprice:";
    static constexpr const char* kToast = "UpgradePrestige";
    static void Alert(NotificationAlerts& alerts) { alerts.UpgradeNextPrestige(); }
};
