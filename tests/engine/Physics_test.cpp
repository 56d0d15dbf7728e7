// Bodies and trigger contacts: moving by velocity and kinematic moves, enter raised once per
// overlap begin, on both sides, and destruction in the middle of a contact.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Physics.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;  // one Frame of this length runs exactly one fixed step

void Put(GameObject& o, float x) { o.transform.localPosition = {x, 0, 0}; }

// Counts the enters a collider receives and whom they came from.
struct EnterLog {
    std::vector<std::string> from;
    ConnectionList connections;
    // The handler captures this, so an EnterLog must stay at its address while it listens.
    void Listen(Collider& c) {
        connections += c.onTriggerEnter.Subscribe(this, [this](Collider& other) { from.push_back(other.gameObject().name()); });
    }
};

// A trigger zone at the origin (box 100 × 100, no body) and a moving body (circle radius 10).
struct PhysicsZoneTest : ::testing::Test {
    // The order of these members matters: the scene must exist before the objects are created in
    // it, and the objects before their components are added.
    Scene scene;
    GameObject& zone = scene.CreateObject("Zone");
    GameObject& barrel = scene.CreateObject("Barrel");
    BoxCollider& zoneShape = zone.AddComponent<BoxCollider>();
    CircleCollider& barrelShape = barrel.AddComponent<CircleCollider>();
    Rigidbody& body = barrel.AddComponent<Rigidbody>();
    EnterLog zoneLog, barrelLog;

    void SetUp() override {
        zoneShape.isTrigger = true;
        barrelShape.radius = 10;
        zoneLog.Listen(zoneShape);
        barrelLog.Listen(barrelShape);
        // Out of reach of the zone, whose half-width plus the barrel's radius comes to 60, so the
        // first enter comes from a move the test makes.
        Put(barrel, 500);
    }
};

}  // namespace

TEST(PhysicsTrigger, EnterIsRaisedOncePerOverlapBegin) {
    struct Step {
        float x;
        bool active = true;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<int> entersAfter;  // running count after each step
    };
    // Overlap is judged where the barrel stands in a step, not along its path, so going from -200
    // to 200 raises nothing. Hiding the barrel ends the contact, so showing it again at the same
    // place counts as a second enter.
    const Case cases[] = {
        {"stays outside", {{500}, {200}}, {0, 0}},
        {"enters and stays", {{500}, {0}, {10}, {-20}}, {0, 1, 1, 1}},
        {"starts inside", {{0}, {0}}, {1, 1}},
        {"leaves and comes back", {{0}, {200}, {0}, {200}, {30}}, {1, 1, 2, 2, 3}},
        {"touching the edge is not inside", {{60}, {59}}, {0, 1}},  // 50 half-width + 10 radius
        {"jumps across in one step", {{-200}, {200}}, {0, 0}},
        {"hidden while inside, shown again", {{0}, {0, false}, {0}}, {1, 1, 2}},
    };
    for (const Case& c : cases) {
        Scene s;
        auto& z = s.CreateObject("Zone");
        auto& zc = z.AddComponent<BoxCollider>();
        zc.isTrigger = true;
        auto& b = s.CreateObject("Barrel");
        b.AddComponent<CircleCollider>().radius = 10;
        b.AddComponent<Rigidbody>();
        EnterLog log;
        log.Listen(zc);
        s.Begin();
        for (size_t i = 0; i < c.steps.size(); ++i) {
            Put(b, c.steps[i].x);
            b.SetActive(c.steps[i].active);
            s.Frame(kStep);
            // The log is not cleared within a case, so a repeated enter during one overlap shows
            // up as a count too high.
            EXPECT_EQ(static_cast<int>(log.from.size()), c.entersAfter[i]) << c.name << ", step " << i;
        }
    }
}

TEST_F(PhysicsZoneTest, BothSidesHearTheEnterWithTheOtherCollider) {
    scene.Begin();
    Put(barrel, 0);
    scene.Frame(kStep);
    EXPECT_EQ(zoneLog.from, std::vector<std::string>{"Barrel"});
    EXPECT_EQ(barrelLog.from, std::vector<std::string>{"Zone"});
    auto& physics = scene.System<Physics2D>();
    EXPECT_TRUE(physics.InContact(zoneShape, barrelShape));
    // Each side heard one enter, but the pair is kept as a single contact.
    EXPECT_EQ(physics.ContactCount(), 1u);
}

TEST(PhysicsTrigger, ContactsNeedATriggerAndABody) {
    struct Side {
        bool trigger;
        bool body;        // on the collider's object
        bool parentBody;  // on the object's parent instead
    };
    struct Case {
        const char* name;
        Side a, b;
        bool raised;
    };
    // A contact needs a trigger on at least one side and a Rigidbody on at least one side, on the
    // object itself or on its parent. They need not be the same side: the first case has the
    // trigger on A and the body on B.
    const Case cases[] = {
        {"trigger zone and a body", {true, false, false}, {false, true, false}, true},
        {"trigger on the body, solid scenery", {true, true, false}, {false, false, false}, true},
        {"two triggers, one with a body", {true, false, false}, {true, true, false}, true},
        {"body on the parent", {true, false, false}, {false, false, true}, true},
        {"two fixed triggers", {true, false, false}, {true, false, false}, false},
        {"two solid bodies", {false, true, false}, {false, true, false}, false},
    };
    for (const Case& c : cases) {
        Scene s;
        EnterLog log;
        Collider* shapes[2];
        const Side sides[2] = {c.a, c.b};
        for (int i = 0; i < 2; ++i) {
            GameObject* holder = nullptr;
            if (sides[i].parentBody) {
                holder = &s.CreateObject("Parent");
                holder->AddComponent<Rigidbody>();
            }
            auto& o = s.CreateObject(i == 0 ? "A" : "B", holder);
            // All shapes are left at the origin and overlap from the first step, so trigger and
            // body alone decide the outcome.
            shapes[i] = &o.AddComponent<CircleCollider>();
            shapes[i]->isTrigger = sides[i].trigger;
            if (sides[i].body) o.AddComponent<Rigidbody>();
        }
        log.Listen(*shapes[0]);
        s.Begin();
        s.Frame(kStep);
        EXPECT_EQ(log.from.size(), c.raised ? 1u : 0u) << c.name;
    }
}

TEST(PhysicsTrigger, PartsOfOneBodyNeverMeet) {
    Scene s;
    auto& bee = s.CreateObject("Bee");
    bee.AddComponent<Rigidbody>();
    auto& sensor = bee.AddComponent<CircleCollider>();
    sensor.isTrigger = true;
    auto& wing = bee.AddChild("Wing");
    // The wing has no body of its own and counts as part of Bee's. Trigger, body and overlap are
    // all present, so only the shared body keeps the two apart.
    wing.AddComponent<CircleCollider>();
    EnterLog log;
    log.Listen(sensor);
    s.Begin();
    s.Frame(kStep);
    EXPECT_TRUE(log.from.empty());
}

TEST_F(PhysicsZoneTest, DestroyingASideMidContactIsSafe) {
    // The end zone removes what enters it, at once: the barrel's own handler must not run.
    ScopedConnection remover = zoneShape.onTriggerEnter.Subscribe(&scene, [this](Collider& other) { scene.DestroyImmediate(other.gameObject()); });
    scene.Begin();
    Put(barrel, 0);
    scene.Frame(kStep);
    EXPECT_EQ(zoneLog.from.size(), 1u);
    EXPECT_TRUE(barrelLog.from.empty());
    EXPECT_EQ(scene.Find("Barrel"), nullptr);
    EXPECT_EQ(scene.System<Physics2D>().ContactCount(), 0u);
    // Without this the next barrel would be destroyed on entering as well, and no contact would be
    // left for the checks below.
    remover.Disconnect();

    // A new barrel (perhaps at the very address of the old one) is a new contact.
    auto& next = scene.CreateObject("Barrel2");
    // Never placed, so it starts at the origin, inside the zone.
    next.AddComponent<CircleCollider>();
    next.AddComponent<Rigidbody>();
    scene.Frame(kStep);
    // The second frame shows that a lasting overlap is not raised again: two enters in all, one
    // per barrel.
    scene.Frame(kStep);
    EXPECT_EQ(zoneLog.from.size(), 2u);

    // Both sides gone while still overlapping, one deferred and one at once.
    EXPECT_EQ(scene.System<Physics2D>().ContactCount(), 1u);
    scene.Destroy(next);
    scene.DestroyImmediate(zone);
    scene.Frame(kStep);
    scene.Frame(kStep);
    EXPECT_EQ(scene.System<Physics2D>().ContactCount(), 0u);
}

TEST_F(PhysicsZoneTest, AHandlerMayDisableTheOtherSide) {
    ScopedConnection disabler = zoneShape.onTriggerEnter.Subscribe(&scene, [](Collider& other) { other.gameObject().SetActive(false); });
    scene.Begin();
    Put(barrel, 0);
    scene.Frame(kStep);
    // The zone's side is told before the barrel's, so a handler there can still silence the
    // barrel.
    EXPECT_EQ(zoneLog.from.size(), 1u);
    EXPECT_TRUE(barrelLog.from.empty()) << "an inactive collider hears nothing";
}

TEST(PhysicsBody, MovesByVelocityGravityAndKinematicMoves) {
    Scene s;
    auto& a = s.CreateObject("Falling");
    auto& falling = a.AddComponent<Rigidbody>();
    falling.gravityScale = 1;
    auto& k = s.CreateObject("Kinematic");
    auto& kinematic = k.AddComponent<Rigidbody>();
    kinematic.isKinematic = true;
    // Given the same scale as the falling body, so that only isKinematic can be what keeps gravity
    // off it.
    kinematic.gravityScale = 1;
    kinematic.velocity = {100, 0};
    auto& idleObj = s.CreateObject("Idle");
    idleObj.transform.localPosition = {7, 7, 0};
    idleObj.AddComponent<Rigidbody>();
    s.Begin();
    auto& physics = s.System<Physics2D>();
    physics.gravity = {0, 1000};

    s.Frame(kStep);
    // Velocity is updated first and the new value moves the body: 1000 * 0.02 = 20, then 20 * 0.02
    // = 0.4. Moving with the old velocity would leave y at 0 after this step.
    EXPECT_NEAR(falling.velocity.y, 20, 1e-3f);
    EXPECT_NEAR(falling.position().y, 0.4f, 1e-4f);
    EXPECT_NEAR(kinematic.position().x, 2, 1e-4f);
    EXPECT_EQ(kinematic.velocity, (Vec2{100, 0})) << "gravity leaves a kinematic body alone";
    EXPECT_EQ(idleObj.transform.localPosition, (Vec3{7, 7, 0})) << "a body with no gravity scale stays";

    // A kinematic move lands exactly on its target in the next step, in place of the velocity.
    kinematic.MovePosition({-50, 30});
    EXPECT_NEAR(kinematic.position().x, 2, 1e-4f) << "not before the step";
    s.Frame(kStep);
    EXPECT_EQ(kinematic.position(), (Vec2{-50, 30}));
    s.Frame(kStep);
    // -50 + 100 * 0.02 = -48: the move was used up by one step and left the velocity of 100 in
    // place.
    EXPECT_NEAR(kinematic.position().x, -48, 1e-4f) << "then the velocity moves it again";

    // A body under a moved parent follows it in world space.
    auto& parent = s.CreateObject("Cart");
    parent.transform.localPosition = {100, 0, 0};
    parent.transform.localScale = {2, 2, 1};
    auto& child = parent.AddChild("Load").AddComponent<Rigidbody>();
    child.velocity = {50, 0};
    s.Frame(kStep);
    // Velocity is in world units: 50 * 0.02 adds 1 to the parent's 100. The parent's scale of 2
    // halves that to 0.5 in the local position.
    EXPECT_NEAR(child.position().x, 101, 1e-3f);
    EXPECT_NEAR(child.gameObject().transform.localPosition.x, 0.5f, 1e-4f);

    Log::StartCapture();
    falling.velocity = {std::numeric_limits<float>::infinity(), 0};
    // Taken before the frame, because the infinite velocity must leave x where it was.
    const Vec2 before = falling.position();
    s.Frame(kStep);
    EXPECT_EQ(falling.velocity.x, 0) << "a velocity that is not finite is stopped";
    EXPECT_TRUE(std::isfinite(falling.position().x));
    EXPECT_NEAR(falling.position().x, before.x, 1e-4f);
    EXPECT_TRUE(Log::CapturedContains("Falling"));
    kinematic.MovePosition({std::nanf(""), 0});
    // No frame runs in between, so the message comes from the MovePosition call itself, not from
    // the next step.
    EXPECT_TRUE(Log::CapturedContains("Kinematic"));
    Log::StopCapture();
}
