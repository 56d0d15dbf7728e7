// DismissEffectBehaviour: an exit effect of a toast. It is attached disabled, enabled by the
// manager's removal, and ends by destroying the toast; the toast's destruction, for whatever
// reason, tells the manager, which then shows the next waiting toast.
#pragma once

#include "engine/GameObject.h"

class NotificationsManager;

class DismissEffectBehaviour : public engine::Component {
public:
    engine::Ref<NotificationsManager> notificationsManager;

    void OnDestroy() override;

protected:
    // The parent of the effect's object is the toast's container.
    void DestroyToast();
};
