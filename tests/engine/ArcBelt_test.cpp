// The curved belt: which points lie on it either way round, and a barrel's ride from a straight
// belt round the curve onto the next one.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ArcBelt.h"
#include "engine/Belt.h"
#include "engine/Physics.h"

using namespace engine;

namespace {
constexpr float kStep = 0.02f;
}

TEST(ArcBelt, CarriesWhatLiesOnItsSector) {
    struct Case {
        const char* name;
        float start, sweep;
        Vec2 point;
        bool on;
    };
    // Radius 100, width 20, centre at the origin; angles clockwise on screen from +x.
    const Case cases[] = {
        {"middle of a clockwise quarter", 0, 90, {70.7f, 70.7f}, true},
        {"its start", 0, 90, {100, 0}, true},
        {"its end", 0, 90, {0, 100}, true},
        {"past its end", 0, 90, {-50, 86.6f}, false},
        {"before its start", 0, 90, {86.6f, -50}, false},
        {"inside the inner edge", 0, 90, {60, 60}, false},
        {"outside the outer edge", 0, 90, {80, 80}, false},
        {"anticlockwise from below to the right", 90, -90, {70.7f, 70.7f}, true},
        {"anticlockwise, the other quarter", 90, -90, {-70.7f, 70.7f}, false},
        {"across the zero angle", 315, 90, {100, 0}, true},
        {"a whole ring", 0, 360, {-100, 0}, true},
        {"no sweep", 0, 0, {100, 0}, false},
    };
    for (const Case& c : cases) {
        Scene s;
        auto& belt = s.CreateObject("Curve").AddComponent<ArcBelt>();
        belt.radius = 100;
        belt.width = 20;
        belt.startAngle = c.start;
        belt.sweep = c.sweep;
        EXPECT_EQ(belt.Carries(c.point), c.on) << c.name;
    }
}

TEST(ArcBelt, ABarrelRidesRoundTheCurveOntoTheNextBelt) {
    // Right along y = 100, a quarter turn up around (200, 0), then up along x = 300.
    Scene s;
    auto& in = s.CreateObject("In");
    in.transform.localPosition = {100, 100, 0};
    auto& inBelt = in.AddComponent<Belt>();
    inBelt.size = {204, 40};
    inBelt.surfaceVelocity = {60, 0};
    auto& curve = s.CreateObject("Curve");
    curve.transform.localPosition = {200, 0, 0};
    auto& arc = curve.AddComponent<ArcBelt>();
    arc.radius = 100;
    arc.width = 40;
    arc.startAngle = 90;
    arc.sweep = -90;
    arc.surfaceSpeed = 60;
    auto& out = s.CreateObject("Out");
    out.transform.localPosition = {300, -200, 0};
    auto& outBelt = out.AddComponent<Belt>();
    outBelt.size = {40, 404};
    outBelt.surfaceVelocity = {0, -60};

    auto& barrel = s.CreateObject("Barrel");
    barrel.transform.localPosition = {20, 100, 0};
    barrel.AddComponent<CircleCollider>().radius = 10;
    barrel.AddComponent<Rigidbody>();
    auto& parked = s.CreateObject("Parked");  // kinematic: the belt leaves it be
    parked.transform.localPosition = {270.7f, 70.7f, 0};
    parked.AddComponent<Rigidbody>().isKinematic = true;
    s.Begin();

    const float toCurve = 180.f / 60;
    const float round = arc.ArcLength() / 60;
    float maxOff = 0;
    for (int i = 0; i < static_cast<int>((toCurve + round + 2) / kStep); ++i) {
        s.Frame(kStep);
        const Vec2 p = WorldPosition(barrel);
        if (arc.Carries(p) && !inBelt.Carries(p) && !outBelt.Carries(p)) {
            maxOff = std::max(maxOff, std::abs((p - Vec2{200, 0}).Length() - 100));
        }
    }
    // Two seconds up the last belt, never off the curve's centre line on the way.
    const Vec2 end = WorldPosition(barrel);
    EXPECT_NEAR(end.x, 300, 2);
    EXPECT_NEAR(end.y, -120, 8);
    EXPECT_LT(maxOff, 1);
    EXPECT_EQ(WorldPosition(parked), (Vec2{270.7f, 70.7f}));
    EXPECT_NEAR(arc.PointAt(arc.ArcLength()).x, 300, 1e-3f);
    EXPECT_NEAR(arc.HeadingAt(0), 0, 1e-3f);     // runs right where it begins
    EXPECT_NEAR(arc.HeadingAt(1e9f), -90, 1e-3f);  // and up where it ends
}
