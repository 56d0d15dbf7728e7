// The physics step allocates nothing once a scene has settled. Its own program, because it
// replaces the global allocation functions to count them.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/Belt.h"
#include "engine/Physics.h"

namespace {
std::atomic<long> allocations{0};

void* Allocate(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* AllocateAligned(std::size_t n, std::align_val_t a) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(a);
    if (void* p = std::aligned_alloc(align, (n + align - 1) / align * align)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void* operator new(std::size_t n, std::align_val_t a) { return AllocateAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return AllocateAligned(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

using namespace engine;

TEST(PhysicsAlloc, ASettledStepAllocatesNothing) {
    const long atStart = allocations.load();
    Scene scene;
    auto& beltObj = scene.CreateObject("Belt");
    auto& belt = beltObj.AddComponent<Belt>();
    belt.size = {4000, 200};
    belt.surfaceVelocity = {10, 0};
    auto& zone = scene.CreateObject("Zone");
    auto& zoneShape = zone.AddComponent<BoxCollider>();
    zoneShape.size = {4000, 100};
    zoneShape.isTrigger = true;
    int enters = 0;
    zoneShape.onTriggerEnter.Subscribe(&scene, [&enters](Collider&) { ++enters; });
    for (int i = 0; i < 40; ++i) {
        auto& barrel = scene.CreateObject("Barrel");
        barrel.transform.localPosition = {i * 50.f, i % 2 ? 0.f : 300.f, 0};  // half in the zone
        barrel.AddComponent<CircleCollider>().radius = 10;
        barrel.AddComponent<Rigidbody>().velocity = {0, i % 3 ? 0.f : 1.f};
    }
    scene.Begin();
    ASSERT_GT(allocations.load(), atStart) << "the counter must see the scene being built";
    auto& physics = scene.System<Physics2D>();
    for (int i = 0; i < 3; ++i) physics.FixedStep(scene, 0.02f);
    ASSERT_EQ(physics.ContactCount(), 20u);
    ASSERT_EQ(enters, 20);

    const long before = allocations.load();
    for (int i = 0; i < 100; ++i) physics.FixedStep(scene, 0.02f);
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(physics.ContactCount(), 20u);
}
