#include "engine/Belt.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Physics.h"

namespace engine {

// A belt alone in a scene must still run, so it brings the physics world along.
void Belt::Awake() { scene().System<Physics2D>(); }

Rect Belt::Area() const {
    const Vec2 s = WorldScale(gameObject());
    const Vec2 c = WorldPosition(gameObject()) + Vec2{offset.x * s.x, offset.y * s.y};
    if (!(size.x >= 0 && size.y >= 0) && !warnedSize_) {
        warnedSize_ = true;
        Log::Warnf("Belt on {} has size {} x {}; it carries nothing that way", gameObject().name(), size.x, size.y);
    }
    // std::max(0, NaN) is 0, so a size that is not a number gives an empty area.
    const float w = std::max(0.f, size.x) * std::abs(s.x);
    const float h = std::max(0.f, size.y) * std::abs(s.y);
    return {c.x - w / 2, c.y - h / 2, w, h};
}

bool Belt::Carries(Vec2 worldPoint) const {
    const Rect a = Area();
    return a.w > 0 && a.h > 0 && a.Contains(worldPoint);
}

}  // namespace engine
