#include "engine/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/Belt.h"
#include "engine/Log.h"

namespace engine {

namespace {

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

bool Usable(const Component* c) { return c && c->isActiveAndEnabled(); }

}  // namespace

void Rigidbody::Awake() { scene().System<Physics2D>(); }

void Rigidbody::MovePosition(Vec2 worldTarget) {
    if (!Finite(worldTarget)) {
        Log::Warnf("Rigidbody on {} ignores a move to a position that is not a number", gameObject().name());
        return;
    }
    pendingMove_ = worldTarget;
    hasPendingMove_ = true;
}

void Physics2D::FixedStep(Scene& scene, float step) {
    // The bodies are the world's motion: under a cover they stand still (Scene::WorldMotionIdle).
    if (scene.worldCovered()) return;
    // The lists hold what is active and enabled; any change of the tree (a bee, a barrel come
    // or gone, a handler below disabling something) makes the next step gather them again.
    if (gathered_ != scene.structureVersion()) Gather(scene);
    CarryOnBelts(step);
    Integrate(step);
    FindContacts();
    RaiseEnters();
}

void Physics2D::Gather(Scene& scene) {
    colliders_.clear();
    bodies_.clear();
    belts_.clear();
    for (auto& root : scene.roots()) GatherIn(*root, kNoBody);
    gathered_ = scene.structureVersion();
}

// `body` indexes bodies_: the nearest body at or above this object, which carries its colliders.
void Physics2D::GatherIn(GameObject& o, size_t body) {
    if (!o.activeSelf() || o.destroying()) return;
    const size_t inherited = body;
    for (auto& comp : o.components()) {
        Component* c = comp.get();
        if (!c->enabled() || c->destroyed()) continue;
        if (auto* rb = dynamic_cast<Rigidbody*>(c)) {
            if (body == inherited) body = bodies_.size();  // the first body here wins
            bodies_.push_back({rb, nullptr});
        } else if (auto* belt = dynamic_cast<Belt*>(c)) {
            belts_.push_back(belt);
        }
    }
    for (auto& comp : o.components()) {
        auto* col = dynamic_cast<Collider*>(comp.get());
        if (!col || !col->enabled() || col->destroyed()) continue;
        Rigidbody* rb = nullptr;
        if (body != kNoBody) {
            rb = bodies_[body].body;
            if (!bodies_[body].firstCollider) bodies_[body].firstCollider = col;
        }
        colliders_.push_back({col, rb});
    }
    for (size_t i = 0; i < o.childCount(); ++i) GatherIn(o.child(i), body);
}

void Physics2D::CarryOnBelts(float step) {
    for (Belt* belt : belts_) {
        if (!Finite(belt->surfaceVelocity)) continue;
        const Vec2 move = belt->surfaceVelocity * step;
        if (move == Vec2{}) continue;
        const Rect area = belt->Area();
        if (!(area.w > 0 && area.h > 0)) continue;  // as Belt::Carries
        for (const BodyEntry& e : bodies_) {
            Rigidbody& rb = *e.body;
            if (rb.isKinematic || &rb.gameObject() == &belt->gameObject()) continue;
            const Vec2 at = e.firstCollider ? e.firstCollider->Center() : rb.position();
            if (area.Contains(at)) SetWorldPosition(rb.gameObject(), rb.position() + move);
        }
    }
}

void Physics2D::Integrate(float step) {
    for (const BodyEntry& e : bodies_) {
        Rigidbody& rb = *e.body;
        if (rb.hasPendingMove_) {
            rb.hasPendingMove_ = false;
            SetWorldPosition(rb.gameObject(), rb.pendingMove_);
            continue;
        }
        if (!rb.isKinematic && rb.gravityScale != 0) rb.velocity = rb.velocity + gravity * (rb.gravityScale * step);
        if (!Finite(rb.velocity)) {
            Log::Warnf("Rigidbody on {} had a velocity that is not a number; stopped it", rb.gameObject().name());
            rb.velocity = {};
            continue;
        }
        if (rb.velocity == Vec2{}) continue;
        SetWorldPosition(rb.gameObject(), rb.position() + rb.velocity * step);
    }
}

void Physics2D::FindContacts() {
    nextContacts_.clear();
    for (size_t t = 0; t < colliders_.size(); ++t) {
        const ColliderEntry& trig = colliders_[t];
        if (!trig.collider->isTrigger) continue;
        for (size_t j = 0; j < colliders_.size(); ++j) {
            const ColliderEntry& other = colliders_[j];
            // A pair of triggers is looked at once, from the first of the two.
            if (j == t || (other.collider->isTrigger && j < t)) continue;
            if (!trig.body && !other.body) continue;  // two fixed shapes never meet
            if (trig.body == other.body) continue;    // parts of one body
            if (&trig.collider->gameObject() == &other.collider->gameObject()) continue;
            if (!trig.collider->Overlaps(*other.collider)) continue;
            const Pair p{trig.collider, other.collider};
            nextContacts_.push_back(p);
            if (!InContact(*p.a, *p.b)) entered_.push_back(p);
        }
    }
    std::swap(contacts_, nextContacts_);
}

bool Physics2D::InContact(const Collider& a, const Collider& b) const {
    return std::any_of(contacts_.begin(), contacts_.end(), [&](const Pair& p) {
        return (p.a == &a && p.b == &b) || (p.a == &b && p.b == &a);
    });
}

void Physics2D::RaiseEnters() {
    // Handlers may disable or destroy either side (the end zone removes the barrel), so each
    // call checks again; ObjectDestroyed blanks the entries of destroyed colliders.
    for (size_t i = 0; i < entered_.size(); ++i) {
        if (!Usable(entered_[i].a) || !Usable(entered_[i].b)) continue;
        entered_[i].a->onTriggerEnter.Raise(*entered_[i].b);
        if (!Usable(entered_[i].a) || !Usable(entered_[i].b)) continue;
        entered_[i].b->onTriggerEnter.Raise(*entered_[i].a);
    }
    entered_.clear();
}

void Physics2D::ObjectDestroyed(GameObject& object) {
    gathered_ = 0;
    auto on = [&object](const Collider* c) { return c && &c->gameObject() == &object; };
    std::erase_if(contacts_, [&](const Pair& p) { return on(p.a) || on(p.b); });
    for (Pair& p : entered_) {
        if (on(p.a) || on(p.b)) p = {nullptr, nullptr};
    }
}

}  // namespace engine
