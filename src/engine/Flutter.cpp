#include "engine/Flutter.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
}

void Flutter::Start() {
    home_ = gameObject().transform.localPosition;
    t_ = phaseSeconds;
}

Vec2 Flutter::DriftAt(float seconds) const {
    if (!(loopSeconds > 0)) return {};
    const float a = kTwoPi * seconds / loopSeconds;
    // Twice as fast up and down as across: a lying eight.
    return {range.x * std::sin(a), range.y * std::sin(2 * a) * 0.5f};
}

void Flutter::Update(float dt) {
    // Unseen under a cover, the world's motion stands still rather than moving where nobody looks.
    if (scene().worldCovered()) return;
    dt = scene().WorldMotionStep(dt);
    if (!(dt > 0) || !std::isfinite(dt)) return;
    const Vec2 before = DriftAt(t_);
    t_ = loopSeconds > 0 ? std::fmod(t_ + dt, loopSeconds) : 0;
    const Vec2 now = DriftAt(t_);
    gameObject().transform.localPosition = {home_.x + now.x, home_.y + now.y, home_.z};

    GameObject* w = wings.Get();
    if (!w) w = &gameObject();
    beat_ = std::fmod(beat_ + dt * beatsPerSecond, 1.f);
    const float fold = beatDepth * (0.5f - 0.5f * std::cos(kTwoPi * beat_));
    w->transform.localScale.x = 1 - fold;
    if (faceDrift && now.x != before.x) {
        if (auto* sr = w->GetComponent<SpriteRenderer>()) sr->flipX = now.x < before.x;
    }
}

}  // namespace engine
