// TimerDismissTrigger: dismisses its toast a set time of game time after the toast was first
// shown, so that its exit effect plays.
#pragma once

#include "engine/GameObject.h"

class NotificationsManager;

class TimerDismissTrigger : public engine::Component {
public:
    TimerDismissTrigger(NotificationsManager& manager, float seconds);

    float timer() const { return timer_; }
    void setTimer(float seconds) { timer_ = seconds; }

    void OnEnable() override;
    void Update(float dt) override;
    float IdleFor() const override;
    void Dismiss();

private:
    engine::Ref<NotificationsManager> notificationsManager;
    float timer_;
    double shownAt_ = 0;
    bool counting_ = false;
    bool fired_ = false;
};
