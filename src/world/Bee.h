// Bee: one bee of a swarm, flying from the spawner to a bee stock's insert point, where it
// vanishes; it also vanishes when it loses its target. Bees come from a pool and go back to it.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"

namespace engine {
class SteeringBody;
}

class Bee : public engine::Component {
public:
    bool FlugbahnKorigieren = true;  // steer towards the target
    float FlySpeed = 320;            // world units per second
    engine::ObjectHandle target;
    // A bee that has not arrived by then gives up; a tight orbit would otherwise keep it forever.
    float maxFlightSeconds = 8;

    void Awake() override;
    void FixedUpdate(float step) override;
    void Update(float dt) override;
    float IdleFor() const override;

    // Sets off for `to` from wherever it has been put.
    void Launch(engine::ObjectHandle to);
    // Back to the pool it came from, or out of the scene when it has none.
    void Vanish();

private:
    engine::SteeringBody* steering_ = nullptr;
    float flight_ = 0;
    engine::ConnectionList connections_;
};
