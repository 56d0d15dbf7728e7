// The physics step allocates nothing once a scene has settled. In the allocation-counting
// program (Allocations.h).
#include <gtest/gtest.h>

#include "engine/Belt.h"
#include "engine/Physics.h"
#include "engine/alloc/Allocations.h"

using namespace engine;

TEST(PhysicsAlloc, ASettledStepAllocatesNothing) {
    const long atStart = Allocations();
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
    ScopedConnection counting = zoneShape.onTriggerEnter.Subscribe(&scene, [&enters](Collider&) { ++enters; });
    // The 20 odd barrels lie at y = 0, inside the zone's -50 to 50, and the even ones at 300,
    // outside it. At 50 apart with radius 10 they do not touch each other, which leaves 20
    // contacts.
    for (int i = 0; i < 40; ++i) {
        auto& barrel = scene.CreateObject("Barrel");
        barrel.transform.localPosition = {i * 50.f, i % 2 ? 0.f : 300.f, 0};  // half in the zone
        barrel.AddComponent<CircleCollider>().radius = 10;
        barrel.AddComponent<Rigidbody>().velocity = {0, i % 3 ? 0.f : 1.f};
    }
    scene.Begin();
    ASSERT_GT(Allocations(), atStart) << "the counter must see the scene being built";
    auto& physics = scene.System<Physics2D>();
    // The first steps may allocate, while contacts appear and lists grow; measuring starts after
    // them.
    for (int i = 0; i < 3; ++i) physics.FixedStep(scene, 0.02f);
    ASSERT_EQ(physics.ContactCount(), 20u);
    ASSERT_EQ(enters, 20);

    const long before = Allocations();
    for (int i = 0; i < 100; ++i) physics.FixedStep(scene, 0.02f);
    EXPECT_EQ(Allocations() - before, 0);
    // The belt carries barrels only about 20 units in all these steps, so none leaves the zone and
    // the contacts must still be there.
    EXPECT_EQ(physics.ContactCount(), 20u);
}
