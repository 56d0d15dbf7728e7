/*
 * Runs the toasts from building to removal. AddNotification builds a hidden container under the
 * panel, attaches the effects and the timer, then either shows it or puts its handle in the
 * waiting queue. Every removal goes through RemoveNotification, which starts the exit effects or
 * destroys the container, and then lets waiting toasts in. Destroying a toast can call back into
 * RemoveNotification, so entries leave the lists before their container is destroyed.
 */
#include "notifications/NotificationsManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Ui.h"
#include "notifications/DismissEffectBehaviour.h"
#include "notifications/FadeInEffect.h"
#include "notifications/FadeOutEffect.h"
#include "notifications/NotificationRenderer.h"
#include "notifications/SlideInEffect.h"
#include "notifications/SlideOutEffect.h"
#include "notifications/TimerDismissTrigger.h"

using engine::GameObject;
using engine::ObjectHandle;

namespace {

// Clamps before the cast: -1 would otherwise become a huge unsigned number and lift the limit,
// whereas here it counts as 0.
size_t Limit(int max) { return static_cast<size_t>(std::max(0, max)); }

// A toast marked for destruction counts as gone although its handle still resolves, so it does not
// take up a visible place.
bool Gone(const ObjectHandle& h) {
    const GameObject* o = h.Get();
    return !o || o->destroying();
}

}  // namespace

void NotificationsManager::Awake() {
    notifications.clear();
    notificationsQueue.clear();
    if (defaultTemplate) {
        // Awake alone sets notificationSize. A template assigned later changes what is built, but
        // not the size UpdatePosition reckons with.
        notificationSize = defaultTemplate.size;
    } else if (fallbackSize.x * fallbackSize.x + fallbackSize.y * fallbackSize.y < 1e-10f) {
        engine::Log::Error("NotificationsManager: either a default toast template or a toast size must be provided");
        notificationSize = {};
    } else {
        notificationSize = fallbackSize;
    }
    if (engine::RectTransform* panel = notificationsPanel.Get()) {
        GameObject& o = panel->gameObject();
        // Added only where absent, so a panel that already has its own layout or fitter keeps it.
        if (!o.GetComponent<engine::VerticalLayoutGroup>()) o.AddComponent<engine::VerticalLayoutGroup>();
        if (!o.GetComponent<engine::ContentSizeFitter>()) o.AddComponent<engine::ContentSizeFitter>();
    }
    UpdatePosition();
}

void NotificationsManager::AddNotification(const Notification& notification) {
    engine::RectTransform* panel = notificationsPanel.Get();
    if (!panel || !defaultTemplate) {
        engine::Log::Error("NotificationsManager: a toast needs a panel and a template; the notification is dropped");
        return;
    }
    // Built hidden: a toast wakes when it is shown, so its entry effect and its timer start then
    // (a queued toast's only when it leaves the queue), and it is never drawn half made.
    GameObject& container = panel->gameObject().AddChild(kContainerName);
    container.SetActive(false);
    container.AddComponent<engine::CanvasGroup>();
    auto& rect = container.AddComponent<engine::RectTransform>();
    rect.Place({0, 0}, {0, 0}, notificationSize, {0, 0});

    GameObject& instance = scene().Instantiate(defaultTemplate.build, container);
    NotificationRenderer* renderer = instance.GetComponentInChildren<NotificationRenderer>(true);
    if (!renderer) {
        engine::Log::Error("NotificationsManager: the toast template has no renderer; the notification is dropped");
        scene().DestroyImmediate(container);
        return;
    }
    // The size the template really built replaces the provisional notificationSize.
    if (engine::RectTransform* r = instance.rect()) rect.sizeDelta = r->Size();

    SetAwakeEffect(*renderer);
    SetDismissEffect(*renderer);
    SetDismissTrigger(container);
    renderer->SetNotification(*this, notification);

    // Dead entries go first, or they would count towards the limit below.
    std::erase_if(notifications, Gone);
    // With a limit of 3 and three toasts up, a fourth waits here if queueing is on; if it is off,
    // the fourth is shown and the trim drops the oldest. With a limit of 0 and queueing on, every
    // toast waits.
    if (queueNotifications && notifications.size() >= Limit(maxVisibleNotificationsCount)) {
        notificationsQueue.push_back(container.handle());
    } else {
        // Listed before it wakes, so that a removal during Show already finds it in the list.
        notifications.push_back(container.handle());
        Show(container);
        TrimNotifications();
    }
    UpdatePosition();
}

void NotificationsManager::TrimNotifications() {
    while (notifications.size() > Limit(maxVisibleNotificationsCount)) {
        const ObjectHandle oldest = notifications.front();
        // Immediate, because an exit effect would leave the entry listed until its end and the
        // count would not fall.
        if (GameObject* c = oldest.Get()) RemoveNotification(c, true);
        // Whatever the removal did, this entry is done with: never spin on it.
        if (!notifications.empty() && notifications.front() == oldest) notifications.pop_front();
    }
}

// Climbs from the object to the ancestor that sits directly under the panel, which is the
// container. The panel itself, or an object outside it, gives null.
GameObject* NotificationsManager::ContainerOf(GameObject* object) const {
    const engine::RectTransform* panel = notificationsPanel.Get();
    if (!panel) return nullptr;
    for (GameObject* o = object; o; o = o->parent()) {
        if (o->parent() == &panel->gameObject()) return o;
    }
    return nullptr;
}

// A dismissal with an exit effect passes through here twice. The first call enables the effect and
// returns with the toast still listed, so it keeps its place while it fades. When the effect
// destroys the container, its OnDestroy calls again with `immediate` set, and that call clears the
// lists and lets the next toast in.
void NotificationsManager::RemoveNotification(GameObject* object, bool immediate) {
    GameObject* container = object ? ContainerOf(object) : nullptr;
    if (!container) return;
    // A waiting toast has nothing on screen to animate.
    if (!immediate && container->activeInHierarchy() && !container->destroying()) {
        const auto effects = container->GetComponentsInChildren<DismissEffectBehaviour>(true);
        if (!effects.empty()) {
            for (DismissEffectBehaviour* e : effects) e->SetEnabled(true);
            return;  // each effect destroys the toast at its end, which comes back here
        }
    }
    const ObjectHandle handle = container->handle();
    // Both lists are cleared first, as the toast may be visible or waiting, and because the
    // destruction below can re-enter this method through an effect's OnDestroy.
    notifications.remove(handle);
    std::erase(notificationsQueue, handle);
    if (!container->destroying()) {
        container->SetActive(false);
        scene().DestroyImmediate(*container);
    }
    DisplayQueuedNotifications();
}

void NotificationsManager::DisplayQueuedNotifications() {
    // During a reset the positioning below is skipped too; Reset does it once at its end.
    if (resetting_ > 0) return;
    std::erase_if(notifications, Gone);
    while (notifications.size() < Limit(maxVisibleNotificationsCount) && !notificationsQueue.empty()) {
        const ObjectHandle next = notificationsQueue.front();
        // Popped before it is shown, so a nested call cannot take the same toast again. One
        // destroyed while waiting is skipped without using up a place.
        notificationsQueue.pop_front();
        GameObject* c = next.Get();
        if (!c || c->destroying()) continue;
        notifications.push_back(next);
        Show(*c);
    }
    UpdatePosition();
}

void NotificationsManager::Show(GameObject& container) { container.SetActive(true); }

void NotificationsManager::UpdatePosition() {
    engine::RectTransform* panel = notificationsPanel.Get();
    if (!panel) return;
    // The canvas is y-down: the top corners hang the column from the top edge, the bottom ones
    // stand it on the bottom edge so that it grows upwards.
    const float w = notificationSize.x;
    const float h = notificationSize.y;
    // The bottom corners lift the panel by one notificationSize height per visible toast: with a
    // size of 400 by 100 and two toasts, BottomRight gives an offset of {-400, -200}.
    const float n = static_cast<float>(notifications.size());
    engine::Vec2 anchor{};
    engine::Vec2 offset{};
    switch (corner) {
        case Corner::TopLeft: anchor = {0, 0}; offset = {0, 0}; break;
        case Corner::TopRight: anchor = {1, 0}; offset = {-w, 0}; break;
        case Corner::BottomRight: anchor = {1, 1}; offset = {-w, -h * n}; break;
        case Corner::BottomLeft: anchor = {0, 1}; offset = {0, -h * n}; break;
    }
    panel->anchorMin = panel->anchorMax = anchor;
    panel->pivot = {0, 0};
    panel->anchoredPosition = offset;
    // Only the width is written; the height belongs to the panel's fitter.
    panel->sizeDelta.x = w;
}

void NotificationsManager::Reset() {
    // A depth count rather than a flag, so that a Reset nested in a removal does not reopen the
    // queue for the outer one. The destructor lowers it on every way out.
    struct Guard {
        int& depth;
        explicit Guard(int& d) : depth(d) { ++depth; }
        ~Guard() { --depth; }
    } guard(resetting_);
    while (!notificationsQueue.empty()) {
        const ObjectHandle waiting = notificationsQueue.front();
        notificationsQueue.pop_front();
        if (GameObject* c = waiting.Get()) RemoveNotification(c, true);
    }
    while (!notifications.empty()) {
        const ObjectHandle oldest = notifications.front();
        if (GameObject* c = oldest.Get()) RemoveNotification(c, true);
        if (!notifications.empty() && notifications.front() == oldest) notifications.pop_front();
    }
    UpdatePosition();
}

void NotificationsManager::SetAwakeEffect(NotificationRenderer& renderer) {
    GameObject& o = renderer.gameObject();
    switch (awakeEffect) {
        case AwakeEffect::FadeIn: o.AddComponent<FadeInEffect>(); break;
        case AwakeEffect::SlideIn: o.AddComponent<SlideInEffect>().corner = corner; break;
        case AwakeEffect::None: break;
    }
}

// The effect goes on the renderer's object, not on the container, since DestroyToast takes the
// parent of its own object as the toast to destroy.
void NotificationsManager::SetDismissEffect(NotificationRenderer& renderer) {
    GameObject& o = renderer.gameObject();
    DismissEffectBehaviour* effect = nullptr;
    switch (dismissEffect) {
        case DismissEffect::FadeOut: effect = &o.AddComponent<FadeOutEffect>(); break;
        case DismissEffect::SlideOut: {
            auto& slide = o.AddComponent<SlideOutEffect>();
            slide.corner = corner;
            effect = &slide;
            break;
        }
        case DismissEffect::None: break;
    }
    if (!effect) return;
    // This must happen while the container is still inactive: an exit effect left enabled would
    // start as soon as the toast is shown.
    effect->SetEnabled(false);  // waits for a dismissal
    effect->notificationsManager = this;
}

void NotificationsManager::SetDismissTrigger(GameObject& container) {
    if (dismissTrigger == DismissTrigger::Timer) container.AddComponent<TimerDismissTrigger>(*this, dismissDelay);
}
