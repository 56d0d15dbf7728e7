#include "engine/ArcBelt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Log.h"
#include "engine/Physics.h"

namespace engine {

namespace {

constexpr float kDegPerRad = 180.f / std::numbers::pi_v<float>;

bool Finite(float v) { return std::isfinite(v); }

// Where `a` lies past `start`, folded into [0, 360).
float Past(float a, float start) {
    const float d = std::fmod(a - start, 360.f);
    return d < 0 ? d + 360 : d;
}

}  // namespace

float ArcBelt::WorldRadius() const {
    const Vec2 s = WorldScale(gameObject());
    const float r = radius * std::max(std::abs(s.x), std::abs(s.y));
    if (!(r > 0) || !Finite(r)) {
        if (!warned_) {
            warned_ = true;
            Log::Warnf("ArcBelt on {} has radius {}; it carries nothing", gameObject().name(), radius);
        }
        return 0;
    }
    return r;
}

float ArcBelt::WorldWidth() const {
    const Vec2 s = WorldScale(gameObject());
    return std::max(0.f, width) * std::max(std::abs(s.x), std::abs(s.y));
}

float ArcBelt::ArcLength() const { return WorldRadius() * std::abs(sweep) / kDegPerRad; }

Vec2 ArcBelt::PointAt(float distance) const {
    const float r = WorldRadius();
    const float len = ArcLength();
    const float d = len > 0 ? std::clamp(distance, 0.f, len) : 0;
    const float a = (startAngle + (sweep < 0 ? -1 : 1) * (r > 0 ? d / r * kDegPerRad : 0)) / kDegPerRad;
    return WorldPosition(gameObject()) + Vec2{std::cos(a), std::sin(a)} * r;
}

float ArcBelt::HeadingAt(float distance) const {
    const float r = WorldRadius();
    const float len = ArcLength();
    const float d = len > 0 ? std::clamp(distance, 0.f, len) : 0;
    const float a = startAngle + (sweep < 0 ? -1 : 1) * (r > 0 ? d / r * kDegPerRad : 0);
    // The tangent is a quarter turn on from the radius, the way the belt runs.
    return a + (sweep < 0 ? -90.f : 90.f);
}

bool ArcBelt::Carries(Vec2 p) const {
    const float r = WorldRadius();
    const float half = WorldWidth() / 2;
    if (!(r > 0) || !(half > 0) || !Finite(sweep) || sweep == 0) return false;
    const Vec2 d = p - WorldPosition(gameObject());
    const float dist = d.Length();
    if (dist < r - half || dist > r + half) return false;
    if (std::abs(sweep) >= 360) return true;
    const float a = std::atan2(d.y, d.x) * kDegPerRad;
    // Anticlockwise belts are the same sector seen from their far end.
    const float from = sweep < 0 ? startAngle + sweep : startAngle;
    // A hair of slack at the ends, so a point exactly on the end line is on the belt.
    constexpr float kSlackDeg = 1e-3f;
    const float past = Past(a, from);
    return past <= std::abs(sweep) + kSlackDeg || past >= 360 - kSlackDeg;
}

void ArcBelt::FixedUpdate(float step) {
    // Unseen under a cover, the world's motion stands still rather than moving where nobody looks.
    if (scene().worldCovered()) return;
    const float r = WorldRadius();
    if (!(r > 0) || !Finite(surfaceSpeed) || surfaceSpeed == 0) return;
    const float turn = (sweep < 0 ? -1 : 1) * surfaceSpeed / r * step;  // radians
    const float c = std::cos(turn), s = std::sin(turn);
    const Vec2 centre = WorldPosition(gameObject());
    for (Rigidbody* rb : scene().Components<Rigidbody>()) {
        if (rb->isKinematic || &rb->gameObject() == &gameObject()) continue;
        const Collider* shape = rb->gameObject().GetComponent<Collider>();
        const Vec2 ref = shape ? shape->Center() : rb->position();
        if (!Carries(ref)) continue;
        const Vec2 d = ref - centre;
        const Vec2 turned{d.x * c - d.y * s, d.x * s + d.y * c};
        SetWorldPosition(rb->gameObject(), rb->position() + (turned - d));
    }
}

}  // namespace engine
