// Car: a decorative car on its waypoint path. Whenever any traveller in the scene arrives, it is
// put back on its first waypoint, waits five seconds and sets off again.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/WaypointTraveller.h"

class Car : public engine::Component {
public:
    engine::Ref<engine::WaypointTraveller> traveler;  // set by the scene
    float loadTime = 5;

    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;
    float IdleFor() const override;
    void OnStopTravel(engine::WaypointTraveller& arrived);

    bool loading() const { return loading_; }

private:
    bool loading_ = true;
    engine::ScopedConnection stopped_;  // held while enabled
};
