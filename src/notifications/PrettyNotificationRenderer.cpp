/*
 * Completes the base renderer's work for a toast: it keeps the title, activates the button whose
 * name equals it, and looks up the dismiss timer among the parents.
 */
#include "notifications/PrettyNotificationRenderer.h"

#include <utility>

#include "notifications/TimerDismissTrigger.h"

void PrettyNotificationRenderer::SetNotification(NotificationsManager& manager, const Notification& notification) {
    NotificationRenderer::SetNotification(manager, notification);
    title = notification.title;
    // Exact names: a title outside the table shows no button.
    const std::pair<const char*, engine::ObjectHandle*> kinds[] = {
        {"Gold", &ButtonGold},
        {"Diamant", &ButtonDiamant},
        {"Employee", &ButtonEmployee},
        {"Engeneer", &ButtonEngeneer},
        {"Honeypump", &ButtonHoneypump},
        {"UpgradeProduct", &ButtonUpgradeProduct},
        {"UpgradePrestige", &ButtonUpgradePrestige},
    };
    for (auto& [name, button] : kinds) {
        if (title == name) {
            // A handle that resolves to null leaves the toast without a button; the search ends
            // either way.
            if (engine::GameObject* o = button->Get()) o->SetActive(true);
            break;
        }
    }
    timerDismissTrigger = gameObject().GetComponentInParent<TimerDismissTrigger>();
}
