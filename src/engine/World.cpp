/*
 * Turns the local transforms of the object tree into world positions and scales, and builds the
 * camera mapping, collider shapes and tap picking on them. WorldPosition and WorldScale walk up
 * the parents on each call and cache nothing, so a moved ancestor counts at once. Cameras share a
 * static list of the living ones, from which the main camera is chosen. PickCollider expects a
 * world point, so a screen point must first pass through ScreenToWorld.
 */
#include "engine/World.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Ui.h"

namespace engine {

namespace {

constexpr Vec2 kScreenCenter{kCanvasWidth / 2, kCanvasHeight / 2};

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// Sorts the two ends first, because std::clamp needs the low one below the high one and a
// rectangle may have a negative extent.
float ClampAxis(float v, float start, float extent) {
    const float lo = std::min(start, start + extent);
    const float hi = std::max(start, start + extent);
    return std::clamp(v, lo, hi);
}

}  // namespace

// Recurses to the root. Only the scale of ancestors counts, not the object's own: under a parent
// at x 100 with scale 2, a local x of 10 gives 120.
Vec2 WorldPosition(const GameObject& o) {
    const Vec2 local{o.transform.localPosition.x, o.transform.localPosition.y};
    if (!o.parent()) return local;
    return WorldPosition(*o.parent()) + Mul(local, WorldScale(*o.parent()));
}

Vec2 WorldScale(const GameObject& o) {
    Vec2 s{o.transform.localScale.x, o.transform.localScale.y};
    for (const GameObject* p = o.parent(); p; p = p->parent()) {
        s = Mul(s, {p->transform.localScale.x, p->transform.localScale.y});
    }
    return s;
}

void SetWorldPosition(GameObject& o, Vec2 p) {
    if (!Finite(p)) {
        Log::Warnf("SetWorldPosition: {} ignores a position that is not a number", o.name());
        return;
    }
    if (!o.parent()) {
        o.transform.localPosition.x = p.x;
        o.transform.localPosition.y = p.y;
        return;
    }
    // Undoes WorldPosition: with the parent at x 100 and scale 2, a target of 130 becomes a local
    // x of 15.
    const Vec2 origin = WorldPosition(*o.parent());
    const Vec2 scale = WorldScale(*o.parent());
    if (scale.x != 0) o.transform.localPosition.x = (p.x - origin.x) / scale.x;
    if (scale.y != 0) o.transform.localPosition.y = (p.y - origin.y) / scale.y;
}

// --- Camera -----------------------------------------------------------------------------------

void Camera::Awake() {
    live_.push_back(this);
    main_ = this;
}

void Camera::OnDestroy() {
    // Removing a camera that is not the latest leaves the main one as it was, since the back of
    // the list does not change.
    std::erase(live_, this);
    main_ = live_.empty() ? nullptr : live_.back();
}

Camera* Camera::main() { return main_; }

float Camera::EffectiveZoom() const {
    // The other camera methods divide by this result, so zero, negative, NaN and infinite zooms
    // must not get through. The warning comes once per camera.
    if (zoom > 0 && std::isfinite(zoom)) return zoom;
    if (!warnedZoom_) {
        warnedZoom_ = true;
        Log::Warnf("Camera zoom {} is not a positive number; using 1", zoom);
    }
    return 1;
}

// At zoom 2, a point 10 units right of `position` lands 20 units right of the screen centre.
// ScreenToWorld undoes the same steps in reverse order.
Vec2 Camera::WorldToScreen(Vec2 world) const { return (world - position) * EffectiveZoom() + kScreenCenter; }

Vec2 Camera::ScreenToWorld(Vec2 screen) const { return (screen - kScreenCenter) * (1 / EffectiveZoom()) + position; }

void Camera::Pan(Vec2 screenDelta) {
    if (!pannable) return;
    if (!Finite(screenDelta)) {
        Log::Warn("Camera pan ignores a drag that is not a number");
        return;
    }
    // The world follows the finger, so the view moves the other way.
    const Vec2 p = position - screenDelta * (1 / EffectiveZoom());
    // At zoom 2, a drag of 40 to the right moves the view 20 world units to the left before
    // clamping. A `position` set directly outside the bounds is pulled back in here, on the next
    // pan.
    position = {ClampAxis(p.x, panBounds.x, panBounds.w), ClampAxis(p.y, panBounds.y, panBounds.h)};
}

Rect Camera::VisibleRect() const {
    const float z = EffectiveZoom();
    const Vec2 size{kCanvasWidth / z, kCanvasHeight / z};
    return {position.x - size.x / 2, position.y - size.y / 2, size.x, size.y};
}

// --- Colliders --------------------------------------------------------------------------------

float Collider::NonNegative(float v) const {
    if (v >= 0) return v;  // also false for NaN
    if (!warnedSize_) {
        warnedSize_ = true;
        Log::Warnf("Collider on {} has size {}; using 0", gameObject().name(), v);
    }
    return 0;
}

Vec2 Collider::Center() const { return WorldPosition(gameObject()) + Mul(offset, WorldScale(gameObject())); }

Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(); }

// A circle stays a circle under uneven scale: radius 50 at scale (2, -3) becomes 150.
float CircleCollider::WorldRadius() const {
    const Vec2 s = WorldScale(gameObject());
    return NonNegative(radius) * std::max(std::abs(s.x), std::abs(s.y));
}

bool CircleCollider::Contains(Vec2 world) const {
    const Vec2 d = world - Center();
    const float r = WorldRadius();
    // Compares squares to avoid a square root. A point exactly on the rim counts as inside,
    // whereas Overlaps does not count mere touching.
    return d.x * d.x + d.y * d.y <= r * r;
}

Rect CircleCollider::Bounds() const {
    const Vec2 c = Center();
    const float r = WorldRadius();
    return {c.x - r, c.y - r, 2 * r, 2 * r};
}

Rect BoxCollider::Bounds() const {
    const Vec2 s = WorldScale(gameObject());
    // A mirrored object has a negative scale; the absolute value keeps width and height from
    // turning negative, which the overlap tests rely on.
    const Vec2 world{NonNegative(size.x) * std::abs(s.x), NonNegative(size.y) * std::abs(s.y)};
    const Vec2 c = Center();
    return {c.x - world.x / 2, c.y - world.y / 2, world.x, world.y};
}

bool BoxCollider::Contains(Vec2 world) const { return Bounds().Contains(world); }

namespace {

// Strict comparisons: boxes spanning 0 to 10 and 10 to 20 share an edge but do not overlap.
bool RectsOverlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Measures from the circle's centre to the nearest point of the rectangle. A centre inside is its
// own nearest point, at distance zero, so any positive radius overlaps.
bool CircleRectOverlap(Vec2 c, float r, const Rect& b) {
    const float nx = std::clamp(c.x, b.x, b.x + b.w);
    const float ny = std::clamp(c.y, b.y, b.y + b.h);
    const float dx = c.x - nx, dy = c.y - ny;
    return dx * dx + dy * dy < r * r;
}

}  // namespace

bool Collider::Overlaps(const Collider& other) const {
    auto* ca = dynamic_cast<const CircleCollider*>(this);
    auto* cb = dynamic_cast<const CircleCollider*>(&other);
    if (ca && cb) {
        const Vec2 d = ca->Center() - cb->Center();
        const float r = ca->WorldRadius() + cb->WorldRadius();
        // Circles of radius 50 and 30 overlap while their centres are less than 80 apart.
        return d.x * d.x + d.y * d.y < r * r;
    }
    if (ca && dynamic_cast<const BoxCollider*>(&other)) return CircleRectOverlap(ca->Center(), ca->WorldRadius(), other.Bounds());
    if (cb && dynamic_cast<const BoxCollider*>(this)) return CircleRectOverlap(cb->Center(), cb->WorldRadius(), Bounds());
    // Boxes, and shapes we know only by their bounds.
    return RectsOverlap(Bounds(), other.Bounds());
}

// --- Picking ----------------------------------------------------------------------------------

namespace {

// Carries the best hit so far through the whole walk. Starting at INT_MIN lets a collider with any
// sort order become the first hit.
struct Pick {
    Vec2 point;
    Collider* best = nullptr;
    int bestOrder = INT_MIN;
};

// Visits an object before its children, and the children in order, which is what makes the tie
// rule below work. An inactive object hides its whole subtree. The order is passed down by value,
// so a sprite's order reaches its descendants but not its siblings.
void PickIn(GameObject& o, int inheritedOrder, Pick& pick) {
    if (!o.activeSelf()) return;
    int order = inheritedOrder;
    if (auto* sr = o.GetComponent<SpriteRenderer>()) order = sr->sortOrder;
    for (auto& comp : o.components()) {
        auto* c = dynamic_cast<Collider*>(comp.get());
        if (!c || !c->enabled() || c->destroyed()) continue;
        if (c->isTrigger && !c->onPointerRelease.HasSubscribers()) continue;
        // >= so that on a tie the later object, drawn on top, wins.
        if (order >= pick.bestOrder && c->Contains(pick.point)) {
            pick.best = c;
            pick.bestOrder = order;
        }
    }
    for (size_t i = 0; i < o.childCount(); ++i) PickIn(o.child(i), order, pick);
}

}  // namespace

Collider* PickCollider(Scene& scene, Vec2 worldPoint) {
    if (!Finite(worldPoint)) return nullptr;
    Pick pick{worldPoint};
    for (auto& root : scene.roots()) PickIn(*root, 0, pick);
    return pick.best;
}

}  // namespace engine
