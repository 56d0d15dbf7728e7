// NotificationAlerts: builds and posts the game's alerts, one operation per kind: the capacity
// alerts, the next product or prestige level, and the gold and diamond bonuses.
#pragma once

#include <optional>

#include "engine/Feedback.h"
#include "engine/GameObject.h"
#include "notifications/NotificationsManager.h"

class NotificationAlerts : public engine::Component {
public:
    engine::Ref<NotificationsManager> notificationsManager;
    std::optional<engine::FeedbackEffect> feedbackBonus;  // bonus and upgrade alerts
    std::optional<engine::FeedbackEffect> feedbackAlert;  // capacity alerts
    NotificationTemplate prettyToastTemplate;

    void AddEmployeeAlert();
    void AddHoneyPumpAlert();
    void UpgradeNextProduct();
    void UpgradeNextPrestige();
    void AddBonusGold();
    void AddBonusDiamant();

private:
    void Post(const char* title, const char* description, const std::optional<engine::FeedbackEffect>& feedback);
};
