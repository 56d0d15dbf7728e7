// A curved stretch of conveyor: a ring sector around its object whose surface carries the bodies
// resting on it along the arc, as Belt does along a straight line.
//
// Angles are degrees clockwise on screen from +x (y grows downwards). The belt runs from
// startAngle through sweep: a negative sweep runs anticlockwise. Each fixed step every
// non-kinematic body whose reference point (the centre of its first collider, else its object's
// position) lies on the sector turns about the centre by surfaceSpeed / radius × step, so it keeps
// its distance from the centre and leaves at the far end where the next belt takes it.
#pragma once

#include "engine/Scene.h"
#include "engine/World.h"

namespace engine {

class ArcBelt : public Component {
public:
    float radius = 100;       // of the centre line, world units at scale 1
    float width = 40;         // across the belt
    float startAngle = 0;
    float sweep = 90;
    float surfaceSpeed = 50;  // world units per second along the centre line; negative runs back

    void FixedUpdate(float step) override;
    float IdleFor() const override { return surfaceSpeed == 0 ? kIdleForever : scene().WorldMotionIdle(); }

    // On the belt's surface, ends included.
    bool Carries(Vec2 worldPoint) const;
    float ArcLength() const;  // of the centre line, in world units
    // The point of the centre line `distance` along it from the start (clamped to the belt).
    Vec2 PointAt(float distance) const;
    // The heading of travel there, in degrees.
    float HeadingAt(float distance) const;

private:
    float WorldRadius() const;
    float WorldWidth() const;
    mutable bool warned_ = false;
};

}  // namespace engine
