// Belts: which bodies ride, how far, and a barrel's trip along the conveyor into its end zone.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Belt.h"
#include "engine/Physics.h"

using namespace engine;

namespace {

// One frame of this length runs one fixed step, so a belt at 100 units a second moves a body 100 *
// 0.02 = 2 units per frame.
constexpr float kStep = 0.02f;

// The position is the belt's centre and the size its full extent: {200, 40} at the origin covers x
// -100..100 and y -20..20. The returned object lets a case rescale it or put a body on it before
// the scene begins.
GameObject& MakeBelt(Scene& s, const char* name, Vec2 at, Vec2 size, Vec2 velocity) {
    auto& o = s.CreateObject(name);
    o.transform.localPosition = {at.x, at.y, 0};
    auto& belt = o.AddComponent<Belt>();
    belt.size = size;
    belt.surfaceVelocity = velocity;
    return o;
}

}  // namespace

TEST(Belt, CarriesTheBodiesWhoseCentreLiesOnIt) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        Vec2 bodyAt;
        bool withCollider = true;
        Vec2 colliderOffset{};
        bool kinematic = false;
        bool onBeltObject = false;
        Vec2 beltSize{200, 40};
        Vec2 beltVelocity{100, 0};
        float beltScale = 1;
        float expectedDx = 0;
    };
    // A case that leaves out expectedDx expects the body to stay put. The edge itself still counts
    // as on the belt: {100, 20} is exactly half of 200 by 40, while y 30 lies 10 past it. At scale
    // 2 the half width grows from 100 to 200, which takes in x 150.
    const Case cases[] = {
        {.name = "resting on it", .bodyAt = {0, 0}, .expectedDx = 2},
        {.name = "on its far edge", .bodyAt = {100, 20}, .expectedDx = 2},
        {.name = "beside it", .bodyAt = {0, 30}},
        {.name = "kinematic", .bodyAt = {0, 0}, .kinematic = true},
        {.name = "object on it, shape centre beside", .bodyAt = {0, 0}, .colliderOffset = {0, 50}},
        {.name = "object beside, shape centre on it", .bodyAt = {0, 50}, .colliderOffset = {0, -50}, .expectedDx = 2},
        {.name = "no collider: the object's position", .bodyAt = {50, 10}, .withCollider = false, .expectedDx = 2},
        {.name = "the belt's own body", .bodyAt = {0, 0}, .onBeltObject = true},
        {.name = "a scaled belt reaches further", .bodyAt = {150, 0}, .beltScale = 2, .expectedDx = 2},
        {.name = "negative size carries nothing", .bodyAt = {0, 0}, .beltSize = {-200, 40}},
        {.name = "velocity not a number carries nothing", .bodyAt = {0, 0}, .beltVelocity = {nan, 0}},
    };
    for (const Case& c : cases) {
        Scene s;
        auto& beltObj = MakeBelt(s, "Belt", {0, 0}, c.beltSize, c.beltVelocity);
        beltObj.transform.localScale = {c.beltScale, c.beltScale, 1};
        GameObject& o = c.onBeltObject ? beltObj : s.CreateObject("Barrel");
        o.transform.localPosition = {c.bodyAt.x, c.bodyAt.y, 0};
        auto& rb = o.AddComponent<Rigidbody>();
        rb.isKinematic = c.kinematic;
        if (c.withCollider) {
            auto& col = o.AddComponent<CircleCollider>();
            col.radius = 5;
            // The offset moves the shape's centre away from the object, and that centre decides:
            // an object at y 0 with offset 50 has it at y 50, beyond the belt's 20.
            col.offset = c.colliderOffset;
        }
        s.Begin();
        s.Frame(kStep);
        EXPECT_NEAR(rb.position().x, c.bodyAt.x + c.expectedDx, 1e-4f) << c.name;
        EXPECT_NEAR(rb.position().y, c.bodyAt.y, 1e-4f) << c.name;
        EXPECT_EQ(rb.velocity, Vec2{}) << c.name << ": the belt moves the body, it does not push it";
    }
}

TEST(Belt, ABarrelFollowsTheBeltsRoundACornerIntoTheEndZone) {
    Scene s;
    // Along the top to the right, then down the side to the zone at the bottom.
    MakeBelt(s, "Top", {0, 0}, {200, 40}, {100, 0});      // x -100..100
    // Its left edge is the top belt's right edge, x 100, and it starts at y 0, the height the
    // barrel travels at, so no gap is left at the corner.
    MakeBelt(s, "Side", {120, 100}, {40, 200}, {0, 100});  // x 100..140, y 0..200
    auto& zone = s.CreateObject("EndZone");
    zone.transform.localPosition = {120, 220, 0};
    auto& zoneShape = zone.AddComponent<BoxCollider>();
    // The barrel's radius is 10, so its rim meets the zone at y 190, while its centre is still on
    // the side belt.
    zoneShape.size = {40, 40};  // y 200..240: where the side belt ends
    zoneShape.isTrigger = true;
    int arrived = 0;
    // Declared after the scene and the counter, so the connection is dropped before either of them
    // goes.
    ScopedConnection arrival = zoneShape.onTriggerEnter.Subscribe(&s, [&](Collider& other) {
        ++arrived;
        s.Destroy(other.gameObject());
    });

    auto& barrel = s.CreateObject("Barrel");
    barrel.transform.localPosition = {-90, 0, 0};
    barrel.AddComponent<CircleCollider>().radius = 10;
    auto& rb = barrel.AddComponent<Rigidbody>();
    s.Begin();

    // From x -90, 95 steps of 2 reach the edge at 100. The edge still carries, so one more step
    // may end at 102, and the remaining steps go down the side.
    for (int i = 0; i < 100; ++i) s.Frame(kStep);  // 2 s: just round the corner
    EXPECT_GT(rb.position().x, 100);
    EXPECT_LE(rb.position().x, 102.001f) << "leaves the top belt once its centre is off it";
    EXPECT_GT(rb.position().y, 0);

    // Reaching y 190 takes about 95 steps, well within these 150. The barrel is destroyed on the
    // way, so rb must not be read after this loop.
    for (int i = 0; i < 150; ++i) s.Frame(kStep);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(s.Find("Barrel"), nullptr);
}

TEST(Belt, ABarrelStopsWhereTheBeltEnds) {
    Scene s;
    MakeBelt(s, "Belt", {0, 0}, {200, 40}, {100, 0});
    auto& barrel = s.CreateObject("Barrel");
    barrel.transform.localPosition = {-90, 0, 0};
    // With no collider, the object's own position decides whether the belt carries it.
    auto& rb = barrel.AddComponent<Rigidbody>();
    s.Begin();
    for (int i = 0; i < 150; ++i) s.Frame(kStep);
    const float end = rb.position().x;
    EXPECT_GT(end, 100);
    EXPECT_LE(end, 102.001f);
    // The belt left no velocity behind, so the barrel cannot coast and its position must match
    // exactly.
    for (int i = 0; i < 50; ++i) s.Frame(kStep);
    EXPECT_EQ(rb.position().x, end);
}
