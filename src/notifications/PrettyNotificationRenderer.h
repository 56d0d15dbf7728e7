// PrettyNotificationRenderer: the renderer of the game's toast. The template holds one hidden
// row per alert kind, each with the button of that kind; the toast shows the row its title names.
#pragma once

#include <string>

#include "notifications/NotificationRenderer.h"

class TimerDismissTrigger;

class PrettyNotificationRenderer : public NotificationRenderer {
public:
    engine::ObjectHandle ButtonGold;
    engine::ObjectHandle ButtonDiamant;
    engine::ObjectHandle ButtonEmployee;
    engine::ObjectHandle ButtonEngeneer;
    engine::ObjectHandle ButtonHoneypump;
    engine::ObjectHandle ButtonUpgradeProduct;
    engine::ObjectHandle ButtonUpgradePrestige;

    void SetNotification(NotificationsManager& manager, const Notification& notification) override;

private:
    std::string title;
    engine::Ref<TimerDismissTrigger> timerDismissTrigger;
};
