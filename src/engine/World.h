// The 2D world below the canvas: camera, sprites, colliders, bodies, belts and waypoint travel.
//
// World units are canvas units at camera zoom 1; y grows downwards like the canvas. An object's
// world position is the sum of its and its ancestors' local positions (scaled by ancestors).
// Rotation plays no part in world positions or shapes: the world is decorative and flat.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

class Rigidbody;

Vec2 WorldPosition(const GameObject& o);
Vec2 WorldScale(const GameObject& o);
// An ancestor scaled to zero on an axis cannot be inverted: that axis keeps its local value.
void SetWorldPosition(GameObject& o, Vec2 p);

// The view onto the world. `position` is the world point at the centre of the screen.
class Camera : public Component {
public:
    Vec2 position{};
    float zoom = 1;  // screen units per world unit; a zoom that is not positive counts as 1
    // Panning is clamped to these world bounds (the screen centre stays inside).
    Rect panBounds{-100000, -100000, 200000, 200000};
    bool pannable = true;

    void Awake() override;
    void OnDestroy() override;
    Vec2 WorldToScreen(Vec2 world) const;  // canvas units
    Vec2 ScreenToWorld(Vec2 screen) const;
    void Pan(Vec2 screenDelta);  // a drag of the finger by this many canvas units
    // The world area the canvas shows.
    Rect VisibleRect() const;
    // The most recently awoken camera that still lives, or nullptr.
    static Camera* main();

private:
    float EffectiveZoom() const;
    static inline Camera* main_ = nullptr;
    static inline std::vector<Camera*> live_;  // in awake order, so main falls back on destroy
    mutable bool warnedZoom_ = false;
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
// Shapes scale with the object's world scale; a negative size counts as zero.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vec2 offset{};
    Event<bool /*endedDrag*/> onPointerRelease{"Collider.onPointerRelease"};
    Event<Collider& /*other*/> onTriggerEnter{"Collider.onTriggerEnter"};
    virtual bool Contains(Vec2 world) const = 0;
    virtual Rect Bounds() const = 0;
    // True when the shapes share area; shapes that only touch do not overlap.
    bool Overlaps(const Collider& other) const;
    Vec2 Center() const;  // world position of the shape's centre
    // The body that moves this collider: on its object or the nearest ancestor.
    Rigidbody* attachedRigidbody() const;

protected:
    float NonNegative(float v) const;  // logs the first bad size of this collider
    mutable bool warnedSize_ = false;
};

class CircleCollider : public Collider {
public:
    float radius = 50;
    bool Contains(Vec2 world) const override;
    Rect Bounds() const override;
    float WorldRadius() const;  // radius times the larger axis of the world scale
};

class BoxCollider : public Collider {
public:
    Vec2 size{100, 100};
    bool Contains(Vec2 world) const override;
    Rect Bounds() const override;
};

// The topmost active collider containing the world point, or nullptr. "Topmost" is the highest
// sortOrder of the SpriteRenderer on the collider's object or nearest ancestor (0 without one);
// on equal orders the later one in hierarchy order wins, as it is drawn later. A trigger is a
// sensing zone and catches a tap only when something listens to its onPointerRelease, so an
// invisible zone (the conveyor's end) never swallows a tap meant for what lies under it.
Collider* PickCollider(Scene& scene, Vec2 worldPoint);

}  // namespace engine
