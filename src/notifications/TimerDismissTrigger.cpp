/*
 * Asks the notifications manager to remove the toast once enough game time has passed since it was
 * first enabled. The scene's clock is compared with a stored start, so no frame steps are summed
 * up.
 */
#include "notifications/TimerDismissTrigger.h"

#include <algorithm>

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

float TimerDismissTrigger::IdleFor() const {
    if (fired_) return engine::kIdleForever;
    // With a timer of 5 and 2 seconds shown, 3 remain; once overdue, the clamp gives 0 rather than
    // a negative wait.
    return std::max(0.f, static_cast<float>(timer_ - (scene().time().time - shownAt_)));
}

void TimerDismissTrigger::Dismiss() {
    if (NotificationsManager* m = notificationsManager.Get()) m->RemoveNotification(&gameObject(), false);
}
