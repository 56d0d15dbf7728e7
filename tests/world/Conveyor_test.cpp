// The honey conveyor: a barrel at once and then every five seconds, carried along the straight
// belt and round the curve into the end zone, which takes barrels and leaves cars alone.
#include "WorldFixture.h"
#include "engine/ArcBelt.h"
#include "engine/Belt.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/ScrollingStrip.h"
#include "world/Convoyer.h"
#include "world/LinearConveyor.h"
#include "world/RadialConveyor.h"

namespace {

// Lays out a straight belt, a curve and an end-zone trigger, and counts the barrels that a
// Convoyer sends along them. Build wires everything and then calls Begin, so subscriptions and log
// capture have to be set up before it; Play moves the clock afterwards. Barrels tells what is
// still on the line, while incoming tells what the zone has reported. With these lengths and
// speeds a barrel is gone before the next one appears, which keeps the counts at 0 or 1.
struct Line : worldtest::WorldScene {
    HoneyConvoyer::Convoyer* convoyer = nullptr;
    LinearConveyor* linear = nullptr;
    RadialConveyor* radial = nullptr;
    int incoming = 0;
    void OnIncoming() { ++incoming; }

    // Right along y = 0 from x = 0 to 300, then a quarter turn up around (300, -60).
    void Build(bool withSurfaces = true) {
        engine::GameObject& line = world->AddChild("Conveyor");
        engine::GameObject& straight = line.AddChild("Belt");
        straight.transform.localPosition = {150, 0, 0};
        // Four units longer than the run: centred on 150 it covers -2 to 302, so it overlaps the
        // start of the curve and leaves no gap at x = 300.
        straight.AddComponent<engine::Belt>().size = {304, 40};
        if (withSurfaces) straight.AddChild("Surface").AddComponent<engine::ScrollingStrip>().length = 300;
        linear = &straight.AddComponent<LinearConveyor>();
        linear->speed = 100;

        engine::GameObject& curve = line.AddChild("Curve");
        curve.transform.localPosition = {300, -60, 0};
        auto& arc = curve.AddComponent<engine::ArcBelt>();
        arc.width = 40;
        // On a circle of radius 60 around (300, -60), angle 90 is the point (300, 0), where the
        // straight belt ends.
        arc.startAngle = 90;
        if (withSurfaces) curve.AddChild("Surface").AddComponent<engine::ScrollingStrip>();
        radial = &curve.AddComponent<RadialConveyor>();
        radial->angleAxis = -1;
        radial->radius = 60;
        radial->speed = 50;

        engine::GameObject& zone = line.AddChild("EndZone");
        zone.transform.localPosition = {360, -70, 0};
        auto& shape = zone.AddComponent<engine::BoxCollider>();
        shape.size = {30, 10};
        shape.isTrigger = true;
        zone.AddComponent<HoneyConvoyer::BarelIncoming>();

        convoyer = &line.AddComponent<HoneyConvoyer::Convoyer>();
        engine::GameObject& head = line.AddChild("Head");
        head.transform.localPosition = {10, 0, 0};
        convoyer->SpawmPosition = head.handle();
        convoyer->barelTemplate = [](engine::GameObject& parent) -> engine::GameObject& {
            engine::GameObject& b = parent.AddChild("Barrel");
            b.AddComponent<engine::CircleCollider>().radius = 12;
            b.AddComponent<engine::Rigidbody>();
            return b;
        };
        scene->Begin();
    }
    int Barrels() const {
        int n = 0;
        // A barrel marked for destruction may still be among the children, so it is left out; the
        // name sets barrels apart from belts, zone and head.
        for (auto& c : convoyer->gameObject().children()) n += c->name() == "Barrel" && !c->destroying();
        return n;
    }
};

}  // namespace

TEST_F(Line, BarrelsRideIntoTheEndZoneAndAreTakenOff) {
    // Inside a test body the type of this is a class derived from Line; the cast makes it match
    // &Line::OnIncoming. The scoped connection drops the subscription when the test ends.
    engine::ScopedConnection in = HoneyConvoyer::BarelIncoming::BarelIncommingE.Subscribe(static_cast<Line*>(this), &Line::OnIncoming);
    Build();
    Play(1.0 / 60);
    EXPECT_EQ(Barrels(), 1);  // the first at once
    // 290 along the belt at 100 a second, then most of the 94 round the curve.
    Play(3.3);
    EXPECT_EQ(Barrels(), 1);
    EXPECT_EQ(incoming, 0);
    // From x = 10 the trip takes 290 / 100 + 94 / 100, about 3.84 s at most, so the checks near
    // 3.3 and 4.3 s lie on either side of the arrival.
    Play(1);
    EXPECT_EQ(Barrels(), 0);
    EXPECT_EQ(incoming, 1);
    Play(0.8);
    EXPECT_EQ(Barrels(), 1);  // the next, five seconds after the first
    Play(20);
    // About 25.1 s in, barrels have set off at 0, 5, 10, 15, 20 and 25 s; the sixth is still on
    // the belt.
    EXPECT_EQ(incoming, 5);
    EXPECT_NEAR(radial->arcDistance(), 60 * 3.14159f / 4, 1e-3f);
}

TEST_F(Line, TheEndZoneLeavesWhatNoBeltCarries) {
    engine::ScopedConnection in = HoneyConvoyer::BarelIncoming::BarelIncommingE.Subscribe(static_cast<Line*>(this), &Line::OnIncoming);
    Build();
    engine::GameObject& car = world->AddChild("Car");
    // At 100 a second the car goes from x = 250 to 450 in two seconds, right through the zone,
    // which spans 345 to 375 at the same height.
    car.transform.localPosition = {250, -70, 0};
    car.AddComponent<engine::BoxCollider>().size = {40, 20};
    auto& body = car.AddComponent<engine::Rigidbody>();
    body.isKinematic = true;
    body.velocity = {100, 0};
    Play(2);
    EXPECT_EQ(incoming, 0);
    EXPECT_FALSE(car.destroying());
}

TEST_F(Line, TheCurveKeepsPaceWithTheStraightAndBeltsWithoutASurfaceSaySo) {
    // Capture opens before Build, since its Begin may already log the two messages.
    engine::Log::StartCapture();
    Build(false);
    Play(1.0 / 60);
    EXPECT_TRUE(engine::Log::CapturedContains("Linear Conveyor needs to be attached to the belt Object"));
    EXPECT_TRUE(engine::Log::CapturedContains("Radial Conveyor needs to be attached to the belt Object"));
    engine::Log::StopCapture();
    // The curve's formula runs its surface at twice its speed: 50 keeps pace with the belt's 100.
    EXPECT_NEAR(radial->gameObject().GetComponent<engine::ArcBelt>()->surfaceSpeed, 100, 1e-3f);
    EXPECT_EQ(linear->gameObject().GetComponent<engine::Belt>()->surfaceVelocity, (engine::Vec2{100, 0}));
    linear->ChangeSpeed(30);
    // No frame runs in between, so ChangeSpeed has to hand the new velocity to the belt itself.
    EXPECT_EQ(linear->gameObject().GetComponent<engine::Belt>()->surfaceVelocity, (engine::Vec2{30, 0}));
}
