// Simple bodies and the fixed-step world that moves them and reports trigger contacts.
//
// No collision response: the farm's physics is decorative. Bodies move by velocity (and
// gravity when asked), kinematic moves, and the belts they rest on; contacts matter only where
// a trigger is involved.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Scene.h"
#include "engine/World.h"

namespace engine {

class Belt;

class Rigidbody : public Component {
public:
    Vec2 velocity{};  // world units per second
    // A kinematic body moves only by its velocity and MovePosition: belts do not carry it and
    // gravity does not pull it.
    bool isKinematic = false;
    float gravityScale = 0;

    void Awake() override;
    // Puts the body at this world position in the next fixed step, instead of its velocity move.
    void MovePosition(Vec2 worldTarget);
    Vec2 position() const { return WorldPosition(gameObject()); }

private:
    friend class Physics2D;
    Vec2 pendingMove_{};
    bool hasPendingMove_ = false;
};

class Physics2D : public SceneSystem {
public:
    Vec2 gravity{0, 980};  // world units per second squared, y down

    void FixedStep(Scene& scene, float step) override;
    void ObjectDestroyed(GameObject& object) override;
    // Bodies are the world's decorative motion: every frame while it is seen.
    float IdleFor(const Scene& scene) const override { return bodies_.empty() ? kIdleForever : scene.WorldMotionIdle(); }

    // Pairs that overlapped at the end of the last step (for tests and the driver).
    size_t ContactCount() const { return contacts_.size(); }
    bool InContact(const Collider& a, const Collider& b) const;

private:
    struct ColliderEntry {
        Collider* collider;
        Rigidbody* body;  // attached body, may be null
    };
    struct BodyEntry {
        Rigidbody* body;
        Collider* firstCollider;  // its reference point on belts, may be null
    };
    struct Pair {
        Collider* a;
        Collider* b;
        friend bool operator==(Pair, Pair) = default;
    };

    void Gather(Scene& scene);
    static constexpr size_t kNoBody = SIZE_MAX;
    void GatherIn(GameObject& o, size_t body);
    void CarryOnBelts(float step);
    void Integrate(float step);
    void FindContacts();
    void RaiseEnters();

    uint64_t gathered_ = 0;  // the scene's structure version the lists were gathered at
    std::vector<ColliderEntry> colliders_;
    std::vector<BodyEntry> bodies_;
    std::vector<Belt*> belts_;
    std::vector<Pair> contacts_;      // overlapping at the end of the last step
    std::vector<Pair> nextContacts_;  // built during a step, then swapped in
    std::vector<Pair> entered_;       // began this step; raised after the step's work
};

}  // namespace engine
