// A conveyor belt: a box area whose surface carries the bodies resting on it.
//
// Each fixed step the physics world moves every non-kinematic body whose reference point (the
// centre of its first collider, else its object's position) lies on the belt by
// surfaceVelocity × step. The carry is a displacement, not a push: a body leaving the belt keeps
// only its own velocity, like a barrel that stops where the belt ends.
#pragma once

#include "engine/Scene.h"
#include "engine/World.h"

namespace engine {

class Belt : public Component {
public:
    Vec2 size{100, 100};     // world units at scale 1, centred on the object plus offset
    Vec2 offset{};
    Vec2 surfaceVelocity{};  // world units per second

    void Awake() override;
    Rect Area() const;  // in world units; a negative size counts as zero (and is logged)
    // An area without width or height carries nothing.
    bool Carries(Vec2 worldPoint) const;

private:
    mutable bool warnedSize_ = false;
};

}  // namespace engine
