#include "engine/Roller.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"

namespace engine {

float Roller::DegreesPerSecond() const {
    if (!(radius > 0) || !std::isfinite(radius) || !std::isfinite(tangentSpeed)) return 0;
    return tangentSpeed / radius * (180.f / std::numbers::pi_v<float>);
}

void Roller::Update(float dt) {
    // Unseen under a cover, the world's motion stands still rather than moving where nobody looks.
    if (scene().worldCovered()) return;
    dt = scene().WorldMotionStep(dt);
    const float turn = DegreesPerSecond() * dt;
    if (turn == 0 || !std::isfinite(turn)) return;
    float& a = gameObject().transform.localRotation;
    // Folded into [0, 360): a roller turning all day keeps its precision.
    a = std::fmod(std::fmod(a + turn, 360.f) + 360.f, 360.f);
}

}  // namespace engine
