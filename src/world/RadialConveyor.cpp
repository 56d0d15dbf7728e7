/*
 * Start hands the arc's radius and signed sweep to the belt and its surface, then works out the
 * distance that ChangeSpeed divides by. ChangeSpeed gives both the same surface speed.
 */
#include "world/RadialConveyor.h"

#include <cmath>
#include <numbers>

#include "engine/ArcBelt.h"
#include "engine/Log.h"
#include "engine/ScrollingStrip.h"

void RadialConveyor::Start() {
    arc_ = gameObject().GetComponent<engine::ArcBelt>();
    if (!arc_) arc_ = &gameObject().AddComponent<engine::ArcBelt>();
    renderer_ = gameObject().GetComponentInChildren<engine::ScrollingStrip>();
    if (!renderer_) engine::Log::Error("Radial Conveyor needs to be attached to the belt Object");
    // The direction lives in the sign of the sweep alone; the distance and the speed use the
    // unsigned angle.
    const float turn = angleAxis < 0 ? -angle : angle;
    arc_->radius = radius;
    arc_->sweep = turn;
    if (renderer_) {
        renderer_->arcRadius = radius;
        renderer_->startAngle = arc_->startAngle;
        renderer_->sweep = turn;
    }
    // Must come before ChangeSpeed, which sets the speed to 0 while distance is 0. Radius 1 and
    // angle 90 give about 0.785.
    distance = radius * std::numbers::pi_v<float> * angle / 360;
    ChangeSpeed(speed);
}

void RadialConveyor::ChangeSpeed(float _speed) {
    speed = _speed;
    // angle × speed / distance degrees a second, as the belt's surface speed at its radius.
    const float degreesPerSecond = distance > 0 ? angle * speed / distance : 0;
    // Degrees become radians, and times the radius a speed along the arc: radius 1 and speed 0.5
    // give about 57.3 degrees a second, a surface speed of 1.
    const float surface = degreesPerSecond * std::numbers::pi_v<float> / 180 * radius;
    if (arc_) arc_->surfaceSpeed = surface;
    if (renderer_) renderer_->speed = surface;
}
