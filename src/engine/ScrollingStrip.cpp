/*
 * Spreads child sprites evenly along a line or arc and slides them by one shared offset. Build
 * fixes the tile count and step once; Update advances the offset and Place writes every living
 * tile's transform from it. The offset needs to cover only one step, because the tiles are
 * identical and a full step looks like none.
 */
#include "engine/ScrollingStrip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/Log.h"

namespace engine {

namespace {
constexpr float kDegPerRad = 180.f / std::numbers::pi_v<float>;
constexpr size_t kMaxTiles = 512;  // a strip of a thousand slats is a content mistake
}  // namespace

float ScrollingStrip::pathLength() const {
    const float len = arcRadius > 0 ? arcRadius * std::abs(sweep) / kDegPerRad : length;
    return std::isfinite(len) && len > 0 ? len : 0;
}

void ScrollingStrip::Build() {
    if (built_) return;
    // Set before the checks, so a strip that can make no tiles warns once and is not tried again.
    built_ = true;
    const float len = pathLength();
    if (!(len > 0) || !(spacing > 0) || !std::isfinite(spacing)) {
        Log::Warnf("ScrollingStrip on {}: length {} and spacing {} make no tiles", gameObject().name(), len, spacing);
        return;
    }
    // Rounds to whole tiles, then stretches the step to close the gap: length 400 at spacing 30
    // gives 13 tiles about 30.8 apart.
    const size_t count = std::clamp<size_t>(static_cast<size_t>(std::lround(len / spacing)), 1, kMaxTiles);
    step_ = len / static_cast<float>(count);
    tiles_.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        GameObject& tile = gameObject().AddChild(fmt::format("Tile{}", i));
        auto& sr = tile.AddComponent<SpriteRenderer>();
        sr.sprite = sprite;
        sr.size = tileSize;
        sr.color = color;
        sr.sortOrder = sortOrder;
        tiles_.push_back(tile.handle());
    }
    Place();
}

void ScrollingStrip::Start() { Build(); }

void ScrollingStrip::Update(float dt) {
    // Unseen under a cover, the world's motion stands still rather than moving where nobody looks.
    if (scene().worldCovered()) return;
    dt = scene().WorldMotionStep(dt);
    if (tiles_.empty() || speed == 0 || !std::isfinite(speed) || dt == 0) return;
    offset_ = std::fmod(offset_ + speed * dt, step_);
    // fmod keeps the sign of a backward run, so this brings the offset back above zero.
    if (offset_ < 0) offset_ += step_;
    Place();
}

void ScrollingStrip::Place() {
    const float len = pathLength();
    const bool arc = arcRadius > 0;
    const float dir = sweep < 0 ? -1.f : 1.f;
    const float a = angle / kDegPerRad;
    const Vec2 along{std::cos(a), std::sin(a)};
    for (size_t i = 0; i < tiles_.size(); ++i) {
        GameObject* tile = tiles_[i].Get();
        if (!tile) continue;
        float s = static_cast<float>(i) * step_ + offset_;
        if (s >= len) s -= len;
        Transform& t = tile->transform;
        if (arc) {
            // Arc length over radius is the angle in radians; the tile then turns a further
            // quarter to lie along the tangent.
            const float theta = startAngle + dir * s / arcRadius * kDegPerRad;
            const float r = theta / kDegPerRad;
            t.localPosition = {std::cos(r) * arcRadius, std::sin(r) * arcRadius, 0};
            t.localRotation = theta + dir * 90;
        } else {
            const Vec2 p = along * (s - len / 2);
            t.localPosition = {p.x, p.y, 0};
            t.localRotation = angle;
        }
    }
}

}  // namespace engine
