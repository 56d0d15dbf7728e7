#include "notifications/TimerDismissTrigger.h"

#include "engine/Scene.h"
#include "notifications/NotificationsManager.h"

TimerDismissTrigger::TimerDismissTrigger(NotificationsManager& manager, float seconds)
    : notificationsManager(&manager), timer_(seconds) {}

// Counts from the toast's first showing; a queued toast waits hidden first.
void TimerDismissTrigger::OnEnable() {
    if (counting_) return;
    counting_ = true;
    shownAt_ = scene().time().time;
}

void TimerDismissTrigger::Update(float) {
    if (fired_ || scene().time().time - shownAt_ < timer_) return;
    fired_ = true;
    Dismiss();
}

void TimerDismissTrigger::Dismiss() {
    if (NotificationsManager* m = notificationsManager.Get()) m->RemoveNotification(&gameObject(), false);
}
