#include "world/Car.h"

#include "engine/Log.h"
#include "engine/Scene.h"

void Car::OnEnable() { stopped_ = engine::WaypointTraveller::OnAnyStopped.Subscribe(this, &Car::OnStopTravel); }

void Car::OnDisable() { stopped_.Disconnect(); }

void Car::OnStopTravel(engine::WaypointTraveller& /*arrived*/) {
    engine::Log::Info("OnStopTravel");
    loadTime = 5;
    loading_ = true;
    if (engine::WaypointTraveller* t = traveler.Get()) t->ResetTraveler();
}

void Car::Update(float dt) {
    if (!loading_) return;
    loadTime -= dt;
    // Asked every frame until the next stop; the traveller ignores it while it drives.
    if (loadTime < 0) {
        if (engine::WaypointTraveller* t = traveler.Get()) t->SetMoving(true);
    }
}

float Car::IdleFor() const {
    if (!loading_ || loadTime >= 0) return loading_ ? loadTime : engine::kIdleForever;
    // Loaded: it asks the traveller to go every frame until it does.
    const engine::WaypointTraveller* t = traveler.Get();
    return t && !t->moving() ? 0.f : engine::kIdleForever;
}
