// Steering: the short way round, a flight that ends once within reach, flying straight without
// steering, and a target that goes away.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Physics.h"
#include "engine/SteeringBody.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;

// One bee in its own scene. Position, heading and subscriptions are set before Begin(), so the
// first frame already starts from them and no event is missed.
struct Flight {
    Scene scene;
    GameObject& bee;
    SteeringBody& body;
    int arrived = 0;
    int lost = 0;
    explicit Flight(Vec2 from, float heading)
        : bee(scene.CreateObject("Bee")), body(bee.AddComponent<SteeringBody>()) {
        bee.transform.localPosition = {from.x, from.y, 0};
        bee.transform.localRotation = heading;
        connections += body.onArrived.Subscribe(this, [this] { ++arrived; });
        connections += body.onTargetLost.Subscribe(this, [this] { ++lost; });
        scene.Begin();
    }
    ConnectionList connections;
    Vec2 at() const { return WorldPosition(bee); }
    void Fly(float seconds) {
        // Rounded, because a float quotient just under a whole number would lose a frame when cut
        // off: 0.5 s gives 25 frames.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kStep)); ++i) scene.Frame(kStep);
    }
};

}  // namespace

TEST(SteeringBody, TurnsTheShortWayRound) {
    struct Case {
        float current, wanted, share, expected;
    };
    // Results lie from -180 up to, but not including, 180. From 170 to -170 is 20 degrees
    // forwards, so half the way is 180, written as -180. A share of 2 counts as 1 and does not
    // overshoot.
    const Case cases[] = {
        {0, 90, 0.5f, 45},       {90, 0, 0.5f, 45},      {170, -170, 0.5f, -180},
        {-170, 170, 0.5f, -180}, {0, 90, 2, 90},         {0, 90, 0, 0},
        {350, 10, 0.5f, 0},      {-90, 180, 1, -180},    {720, 0, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(SteeringBody::TurnToward(c.current, c.wanted, c.share), c.expected, 1e-3f)
            << c.current << " towards " << c.wanted << " by " << c.share;
    }
    EXPECT_NEAR(SteeringBody::HeadingTo({0, 0}, {0, 10}), 90, 1e-4f);  // y grows downwards: clockwise
    EXPECT_NEAR(SteeringBody::Forward(-90).y, -1, 1e-6f);
}

TEST(SteeringBody, FliesRoundToTheTargetAndArrivesOnce) {
    // Facing away from the target: it must turn about and still get there.
    Flight f({0, 0}, 180);
    // The target is 500 away, about 1.7 s in a straight line at this speed, so 4 s leaves room for
    // the turn.
    f.body.speed = 300;
    f.body.arriveDistance = 30;
    f.body.SetTarget({400, -300});
    f.Fly(4);
    EXPECT_EQ(f.arrived, 1);
    EXPECT_FALSE(f.body.hasTarget());
    // Reach is tested once a frame, so one frame's travel is allowed on top: 30 + 300 * 0.02 = 36.
    EXPECT_LE((f.at() - Vec2{400, -300}).Length(), 30 + 300 * kStep);
    // Once there it stands: nothing carries it further.
    const Vec2 there = f.at();
    f.Fly(1);
    EXPECT_EQ(f.at(), there);
    EXPECT_EQ(f.arrived, 1);
}

TEST(SteeringBody, ATargetWithinReachIsReachedOnTheFirstStep) {
    Flight f({0, 0}, 0);
    // The target is about 1.414 away, just inside the reach, and Fly(kStep) runs a single frame.
    f.body.arriveDistance = 1.5f;
    f.body.SetTarget({1, 1});
    f.Fly(kStep);
    EXPECT_EQ(f.arrived, 1);
}

TEST(SteeringBody, WithoutSteeringItFliesStraightOn) {
    Flight f({0, 0}, 0);
    f.body.steer = false;
    f.body.speed = 100;
    // The target lies straight down, at a heading of 90, but the bee keeps heading 0 and covers
    // 100 units along x in one second.
    f.body.SetTarget({0, 500});
    f.Fly(1);
    EXPECT_NEAR(f.at().x, 100, 0.5f);
    EXPECT_NEAR(f.at().y, 0, 1e-3f);
    EXPECT_EQ(f.bee.transform.localRotation, 0);
    EXPECT_EQ(f.arrived, 0);
}

TEST(SteeringBody, FollowsAnObjectAndSaysWhenItIsGone) {
    Flight f({0, 0}, 0);
    GameObject& hive = f.scene.CreateObject("Hive");
    hive.transform.localPosition = {1000, 0, 0};
    // A handle is passed, not a reference, so the body can find out that the object is gone.
    f.body.Follow(hive.handle());
    f.Fly(0.5f);
    hive.transform.localPosition = {1000, 400, 0};  // it heads wherever the object is now
    f.Fly(0.5f);
    // The hive was straight ahead at first, so any movement in y comes from following it to its
    // new place.
    EXPECT_GT(f.at().y, 1);
    f.scene.DestroyImmediate(hive);
    f.Fly(kStep * 2);
    EXPECT_EQ(f.lost, 1);
    EXPECT_EQ(f.arrived, 0);
    const Vec2 stopped = f.at();
    f.Fly(0.5f);
    // Losing the target stops the bee where it is; it does not fly on along its last heading.
    EXPECT_EQ(f.at(), stopped);
}
