// NotificationRenderer: fills a toast's content from its notification. It sits on the toast
// template (its root, so that the effects' object is the toast's container's only child).
#pragma once

#include "engine/GameObject.h"
#include "notifications/Notification.h"

class NotificationsManager;

class NotificationRenderer : public engine::Component {
public:
    engine::Ref<NotificationsManager> notificationsManager;

    // The base keeps the manager; kinds of renderer also fill in the content.
    virtual void SetNotification(NotificationsManager& manager, const Notification& notification);
    // For a close control in the template: the toast leaves with its exit effect.
    void Dismiss();
};
