/*
 * Keeps a toast's link to its manager, through which Dismiss asks for a removal that lets the exit
 * effect play.
 */
#include "notifications/NotificationRenderer.h"

#include "notifications/NotificationsManager.h"

void NotificationRenderer::SetNotification(NotificationsManager& manager, const Notification&) {
    notificationsManager = &manager;
}

void NotificationRenderer::Dismiss() {
    if (NotificationsManager* m = notificationsManager.Get()) m->RemoveNotification(&gameObject(), false);
}
