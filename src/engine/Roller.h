// A drum or wheel that turns steadily: its rim runs at tangentSpeed, so a roller under a belt
// keeps pace with the belt and a wheel with the road. Turns its object about the view axis.
#pragma once

#include "engine/Scene.h"

namespace engine {

class Roller : public Component {
public:
    float tangentSpeed = 50;  // world units per second at the rim; negative turns back
    float radius = 20;        // world units

    void Update(float dt) override;
    float IdleFor() const override { return tangentSpeed == 0 ? kIdleForever : scene().WorldMotionIdle(); }
    // Degrees per second the object turns (clockwise on screen for a positive speed).
    float DegreesPerSecond() const;
};

}  // namespace engine
