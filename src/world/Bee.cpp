#include "world/Bee.h"

#include <algorithm>

#include "engine/ObjectPool.h"
#include "engine/Scene.h"
#include "engine/SteeringBody.h"

void Bee::Awake() {
    steering_ = gameObject().GetComponent<engine::SteeringBody>();
    if (!steering_) steering_ = &gameObject().AddComponent<engine::SteeringBody>();
    // Held for the bee's whole life: a resting bee has no target, so nothing arrives.
    connections_ += steering_->onArrived.Subscribe(this, &Bee::Vanish);
    connections_ += steering_->onTargetLost.Subscribe(this, &Bee::Vanish);
}

void Bee::Launch(engine::ObjectHandle to) {
    target = to;
    flight_ = 0;
    steering_->steer = FlugbahnKorigieren;
    steering_->speed = FlySpeed;
    steering_->Follow(to);
}

void Bee::FixedUpdate(float /*step*/) {
    if (!target.Alive()) Vanish();
}

void Bee::Update(float dt) {
    flight_ += dt;
    if (flight_ > maxFlightSeconds) Vanish();
}

float Bee::IdleFor() const {
    // The flight is given up in the frame after its time is over; the steering body flies it.
    return target.Alive() ? std::max(0.f, maxFlightSeconds - flight_) : 0.f;
}

void Bee::Vanish() {
    if (!gameObject().activeSelf() || gameObject().destroying()) return;
    steering_->ClearTarget();
    target = {};
    engine::GameObject* parent = gameObject().parent();
    if (auto* pool = parent ? parent->GetComponent<engine::ObjectPool>() : nullptr) {
        pool->Return(gameObject());
    } else {
        scene().Destroy(gameObject());
    }
}
