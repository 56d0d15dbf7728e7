/*
 * Steers a kinematic Rigidbody by rewriting its object's heading and its velocity on fixed steps
 * while a target is set. SetTarget and Follow arm it, and the latest call wins. FixedUpdate
 * refreshes a followed object's position, turns, sets the velocity, then tests for arrival.
 */
#include "engine/SteeringBody.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Physics.h"

namespace engine {

namespace {
constexpr float kDegPerRad = 180.f / std::numbers::pi_v<float>;
}

void SteeringBody::Awake() {
    body_ = gameObject().GetComponent<Rigidbody>();
    if (!body_) body_ = &gameObject().AddComponent<Rigidbody>();
    body_->isKinematic = true;
}

Vec2 SteeringBody::Forward(float headingDeg) {
    const float r = headingDeg / kDegPerRad;
    return {std::cos(r), std::sin(r)};
}

float SteeringBody::HeadingTo(Vec2 from, Vec2 to) {
    const Vec2 d = to - from;
    if (d.x == 0 && d.y == 0) return 0;
    return std::atan2(d.y, d.x) * kDegPerRad;
}

float SteeringBody::TurnToward(float current, float wanted, float share) {
    if (!std::isfinite(current)) return wanted;
    // The signed difference folded into (-180, 180], so the turn never goes the long way.
    float d = std::fmod(wanted - current, 360.f);
    // From 170 to -170 the raw difference is -340, which folds to 20; half of that gives 180,
    // returned as -180.
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    const float turned = current + d * std::clamp(share, 0.f, 1.f);
    // Kept in [-180, 180) so a bee circling for minutes never loses precision.
    return std::fmod(std::fmod(turned + 180.f, 360.f) + 360.f, 360.f) - 180.f;
}

void SteeringBody::SetTarget(Vec2 worldPoint) {
    target_ = worldPoint;
    follow_ = {};
    following_ = false;
    hasTarget_ = true;
}

void SteeringBody::Follow(ObjectHandle target) {
    follow_ = target;
    following_ = true;
    hasTarget_ = true;
    // Makes target() current at once; if the object is already gone, the old point stays until the
    // next fixed step reports the loss.
    if (GameObject* o = follow_.Get()) target_ = WorldPosition(*o);
}

void SteeringBody::ClearTarget() {
    hasTarget_ = false;
    following_ = false;
    follow_ = {};
    // FixedUpdate returns early without a target, so the last velocity would otherwise remain. The
    // body is null until Awake.
    if (body_) body_->velocity = {};
}

void SteeringBody::FixedUpdate(float step) {
    // Unseen under a cover, the world's motion stands still rather than moving where nobody looks.
    if (scene().worldCovered()) return;
    if (!hasTarget_) return;
    if (following_) {
        GameObject* o = follow_.Get();
        if (!o) {
            ClearTarget();
            onTargetLost.Raise();
            return;
        }
        target_ = WorldPosition(*o);
    }
    const Vec2 at = WorldPosition(gameObject());
    float& heading = gameObject().transform.localRotation;
    // With a step of 0.02 and turnRate 5 the share is 0.1: a 90 degree error shrinks by 9, then
    // 8.1, easing in.
    if (steer) heading = TurnToward(heading, HeadingTo(at, target_), step * turnRate);
    if (body_) body_->velocity = Forward(heading) * speed;
    if ((target_ - at).Length() <= arriveDistance) {
        // Cleared before the event, so a handler can set the next target without it being wiped.
        ClearTarget();
        onArrived.Raise();
    }
}

}  // namespace engine
