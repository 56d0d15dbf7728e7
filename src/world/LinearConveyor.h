// LinearConveyor: a straight belt of the honey conveyor. ChangeSpeed sets how fast the bodies on
// it ride and how fast its surface scrolls, so the two always agree.
#pragma once

#include "engine/GameObject.h"

namespace engine {
class Belt;
class ScrollingStrip;
}  // namespace engine

class LinearConveyor : public engine::Component {
public:
    float distance = 1;
    float speed = 0.5f;  // world units per second over `distance`
    float heading = 0;   // the way it runs: degrees clockwise on screen from +x

    // Takes the belt on its object (adding one) and its surface, on it or among its children.
    void Start() override;
    void ChangeSpeed(float _speed);

private:
    engine::Belt* belt_ = nullptr;
    engine::ScrollingStrip* renderer_ = nullptr;
};
