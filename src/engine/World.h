// The 2D world below the canvas: camera, sprites, colliders, bodies, belts and waypoint travel.
//
// World units are canvas units at camera zoom 1; y grows downwards like the canvas. An object's
// world position is the sum of its and its ancestors' local positions (scaled by ancestors).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

Vec2 WorldPosition(const GameObject& o);
Vec2 WorldScale(const GameObject& o);
void SetWorldPosition(GameObject& o, Vec2 p);

// The view onto the world. `position` is the world point at the centre of the screen.
class Camera : public Component {
public:
    Vec2 position{};
    float zoom = 1;
    // Panning is clamped to these world bounds (the screen centre stays inside).
    Rect panBounds{-100000, -100000, 200000, 200000};
    bool pannable = true;

    void Awake() override;
    void OnDestroy() override;
    Vec2 WorldToScreen(Vec2 world) const;  // canvas units
    Vec2 ScreenToWorld(Vec2 screen) const;
    void Pan(Vec2 screenDelta);  // a drag of the finger by this many canvas units
    static Camera* main();

private:
    static inline Camera* main_ = nullptr;
};

class SpriteRenderer : public Component {
public:
    std::string sprite;  // name in content/sprites without ".svg"
    Vec2 size{100, 100};  // world units at scale 1
    Color color = Color::White();
    int sortOrder = 0;  // higher draws on top
    bool flipX = false;
};

// Tap and trigger shapes, centred on the object. Released taps arrive with the drag flag.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vec2 offset{};
    Event<bool /*endedDrag*/> onPointerRelease{"Collider.onPointerRelease"};
    Event<Collider& /*other*/> onTriggerEnter{"Collider.onTriggerEnter"};
    virtual bool Contains(Vec2 world) const = 0;
    virtual Rect Bounds() const = 0;
    bool Overlaps(const Collider& other) const;
};

class CircleCollider : public Collider {
public:
    float radius = 50;
    bool Contains(Vec2 world) const override;
    Rect Bounds() const override;
};

class BoxCollider : public Collider {
public:
    Vec2 size{100, 100};
    bool Contains(Vec2 world) const override;
    Rect Bounds() const override;
};

}  // namespace engine
