// The idle life of a small flier: it drifts on a slow figure of eight around where it started,
// faces the way it drifts and beats its wings by folding the x scale of its picture. A quick,
// small figure without a beat makes a flier wobble along its way.
//
// The drift moves the object itself (its colliders go with it); the beat folds only `wings`
// (a child holding the sprite, or the object when none is set), so a tap target keeps its size.
#pragma once

#include "engine/Handle.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace engine {

class Flutter : public Component {
public:
    Vec2 range{40, 24};         // half the width and height of the figure, world units
    float loopSeconds = 6;      // once round the figure
    float beatsPerSecond = 3;
    float beatDepth = 0.6f;     // share of the width folded away at the deepest beat
    float phaseSeconds = 0;     // where on the figure it begins
    bool faceDrift = true;      // mirror the wings' sprite to face the way it drifts
    ObjectHandle wings;

    void Start() override;
    void Update(float dt) override;
    // Always drifting: every frame while the world is seen.
    float IdleFor() const override { return scene().WorldMotionIdle(); }

    // The drift from home after `seconds`, a figure of eight through home.
    Vec2 DriftAt(float seconds) const;

private:
    Vec3 home_{};
    float t_ = 0;
    float beat_ = 0;
};

}  // namespace engine
