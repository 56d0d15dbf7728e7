// RadialConveyor: a curved belt of the honey conveyor, a quarter turn around its object.
// ChangeSpeed sets the turn of the bodies on it and the scroll of its surface together.
#pragma once

#include "engine/GameObject.h"

namespace engine {
class ArcBelt;
class ScrollingStrip;
}  // namespace engine

class RadialConveyor : public engine::Component {
public:
    float angleAxis = 1;  // which way round: 1 clockwise on screen, -1 anticlockwise
    float radius = 1;
    float speed = 0.5f;

    // Takes the arc belt on its object (adding one) and its surface; both get this radius.
    void Start() override;
    void ChangeSpeed(float _speed);

    float arcDistance() const { return distance; }

private:
    float angle = 90;
    float distance = 0;
    engine::ArcBelt* arc_ = nullptr;
    engine::ScrollingStrip* renderer_ = nullptr;
};
