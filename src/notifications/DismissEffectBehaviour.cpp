/*
 * Connects the end of a toast with the queue: destroying the container also destroys this
 * component, whose OnDestroy then reports the removal.
 */
#include "notifications/DismissEffectBehaviour.h"

#include "engine/Scene.h"
#include "notifications/NotificationsManager.h"

void DismissEffectBehaviour::OnDestroy() {
    NotificationsManager* m = notificationsManager.Get();
    // Immediate, because the toast is already going and no exit effect should start.
    if (m && !m->destroyed()) m->RemoveNotification(&gameObject(), true);
}

void DismissEffectBehaviour::DestroyToast() {
    if (engine::GameObject* container = gameObject().parent()) scene().DestroyImmediate(*container);
}
