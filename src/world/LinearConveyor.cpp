/*
 * Start finds or adds the belt, looks for the scrolling surface and applies the configured speed.
 * ChangeSpeed gives both the same rate; called before Start, it only stores the speed.
 */
#include "world/LinearConveyor.h"

#include "engine/Belt.h"
#include "engine/Log.h"
#include "engine/ScrollingStrip.h"
#include "engine/SteeringBody.h"

void LinearConveyor::Start() {
    belt_ = gameObject().GetComponent<engine::Belt>();
    if (!belt_) belt_ = &gameObject().AddComponent<engine::Belt>();
    renderer_ = gameObject().GetComponentInChildren<engine::ScrollingStrip>();
    if (!renderer_) engine::Log::Error("Linear Conveyor needs to be attached to the belt Object");
    ChangeSpeed(speed);
}

void LinearConveyor::ChangeSpeed(float _speed) {
    speed = _speed;
    // Speed 0.5 over distance 2 gives 0.25; a distance of 0 stops the belt instead of dividing by
    // zero.
    const float surface = distance != 0 ? speed / distance : 0;
    if (renderer_) renderer_->speed = surface;
    if (belt_) belt_->surfaceVelocity = engine::SteeringBody::Forward(heading) * surface;
}
