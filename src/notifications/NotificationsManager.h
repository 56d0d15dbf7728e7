// NotificationsManager: the toast queue. Builds a toast for each notification from a template,
// stacks the toasts in one corner, keeps at most a set number visible (dropping the oldest or
// holding newcomers back), removes toasts at once or through their exit effect, and keeps the
// stack in its corner as toasts come and go.
#pragma once

#include <deque>
#include <list>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "notifications/Notification.h"
#include "notifications/NotificationSettings.h"

class NotificationRenderer;

namespace engine {
class RectTransform;
}

// A toast template: builds the toast under a parent. `size` is the size of the root it builds,
// known without building one.
struct NotificationTemplate {
    engine::Template build;
    engine::Vec2 size{};
    explicit operator bool() const { return static_cast<bool>(build); }
};

class NotificationsManager : public engine::Component {
public:
    static constexpr const char* kContainerName = "NotificationContainer";

    Corner corner = Corner::TopLeft;
    int maxVisibleNotificationsCount = 3;
    bool queueNotifications = false;
    NotificationTemplate defaultTemplate;
    engine::Vec2 fallbackSize{};  // used when no default template is set at set-up
    // Holds the containers; stacks them top to bottom and fits its height to them.
    engine::Ref<engine::RectTransform> notificationsPanel;
    AwakeEffect awakeEffect = AwakeEffect::None;
    DismissTrigger dismissTrigger = DismissTrigger::None;
    DismissEffect dismissEffect = DismissEffect::None;
    float dismissDelay = 3;  // seconds a toast stays before the timer dismisses it

    // Visible toasts by their container, oldest first.
    std::list<engine::ObjectHandle> notifications;

    void Awake() override;

    void AddNotification(const Notification& notification);
    // Removes the toast holding `object` (its container or anything inside it); anything else
    // is left alone.
    void RemoveNotification(engine::GameObject* object, bool immediate);
    void Reset();

    void TrimNotifications();
    void DisplayQueuedNotifications();
    void UpdatePosition();

    void SetAwakeEffect(NotificationRenderer& renderer);
    void SetDismissEffect(NotificationRenderer& renderer);
    void SetDismissTrigger(engine::GameObject& container);

    engine::Vec2 NotificationSize() const { return notificationSize; }
    const std::deque<engine::ObjectHandle>& Queued() const { return notificationsQueue; }

private:
    engine::Vec2 notificationSize{};
    std::deque<engine::ObjectHandle> notificationsQueue;
    // The game runs on one thread, so the lists need no mutex, only care with re-entry: removals
    // call back in (an exit effect's end, a trim, a reset), so every walk re-reads the list head
    // instead of holding a position, and while Reset empties the queue a removal does not pull
    // the next waiting toast onto the screen.
    int resetting_ = 0;
    engine::GameObject* ContainerOf(engine::GameObject* object) const;
    void Show(engine::GameObject& container);
};
