/*
 * Turns each kind of alert into a notification and posts it. The public methods differ only in
 * title, text and feedback; Post plays the feedback, then hands the toast to the manager.
 */
#include "notifications/NotificationAlerts.h"

#include "engine/Scene.h"

void NotificationAlerts::AddEmployeeAlert() { Post("Employee", "Sample description", feedbackAlert); }
void NotificationAlerts::AddHoneyPumpAlert() { Post("Honeypump", "Sample description", feedbackAlert); }
void NotificationAlerts::UpgradeNextProduct() { Post("UpgradeProduct", "xxx", feedbackBonus); }
void NotificationAlerts::UpgradeNextPrestige() { Post("UpgradePrestige", "xxx", feedbackBonus); }
void NotificationAlerts::AddBonusGold() { Post("Gold", "Sample description", feedbackBonus); }
void NotificationAlerts::AddBonusDiamant() { Post("Diamant", "Sample description", feedbackBonus); }

void NotificationAlerts::Post(const char* title, const char* description, const std::optional<engine::FeedbackEffect>& feedback) {
    Notification notification{title, description, {}};
    // Played before the manager is looked up, so the feedback is given even when there is no
    // manager to show a toast.
    if (engine::Feedback* player = scene().platform().feedback; player && feedback) player->Play(*feedback);
    NotificationsManager* manager = notificationsManager.Get();
    if (!manager) return;
    // The template is set on each post, since AddNotification builds from whatever the manager
    // holds at that moment.
    manager->defaultTemplate = prettyToastTemplate;
    manager->AddNotification(notification);
}
