// A body that turns toward a target and flies on at a steady speed: each fixed step it turns its
// object a share of the way to facing the target, sends its Rigidbody the way it faces, and says
// once when the target is within reach (or when the object it follows is gone).
//
// The object's localRotation is its heading: degrees clockwise on screen from +x, the way the
// renderer turns sprites, so a sprite drawn facing right looks where it flies.
#pragma once

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace engine {

class Rigidbody;

class SteeringBody : public Component {
public:
    float speed = 300;          // world units per second
    bool steer = true;          // false: flies straight on the way it faces
    float turnRate = 5;         // share of the remaining turn per second of flight
    float arriveDistance = 30;  // the target counts as reached within this
    Event<> onArrived{"SteeringBody.onArrived"};
    Event<> onTargetLost{"SteeringBody.onTargetLost"};  // the object it followed is gone

    // Finds its Rigidbody or adds one; kinematic, so belts and gravity leave it alone.
    void Awake() override;
    void FixedUpdate(float step) override;
    float IdleFor() const override { return hasTarget_ ? scene().WorldMotionIdle() : kIdleForever; }

    void SetTarget(Vec2 worldPoint);
    // Flies to wherever this object is, step by step.
    void Follow(ObjectHandle target);
    // Stands still with no target.
    void ClearTarget();
    bool hasTarget() const { return hasTarget_; }
    Vec2 target() const { return target_; }

    static Vec2 Forward(float headingDeg);
    static float HeadingTo(Vec2 from, Vec2 to);
    // The heading `share` of the way from `current` to `wanted`, the short way round; a share
    // of 1 or more faces `wanted`.
    static float TurnToward(float current, float wanted, float share);

private:
    Rigidbody* body_ = nullptr;
    Vec2 target_{};
    ObjectHandle follow_;
    bool following_ = false;
    bool hasTarget_ = false;
};

}  // namespace engine
