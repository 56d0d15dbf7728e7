// What shows a belt running: the scrolling tiles of its surface and the rollers under it keep
// the pace of the belt, fill it evenly however long they run, and follow a curve.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/Roller.h"
#include "engine/ScrollingStrip.h"

using namespace engine;

namespace {

// Distances of the tiles along a straight strip, from its start, in order.
std::vector<float> Along(const ScrollingStrip& strip) {
    std::vector<float> s;
    const GameObject& o = strip.gameObject();
    for (size_t i = 0; i < o.childCount(); ++i) s.push_back(o.child(i).transform.localPosition.x + strip.length / 2);
    std::sort(s.begin(), s.end());
    return s;
}

}  // namespace

TEST(BeltSurface, TilesRunAtTheBeltSpeedAndStayEvenlySpread) {
    struct Case {
        const char* name;
        float speed;
        float seconds;
    };
    const Case cases[] = {{"forwards", 60, 0.5f}, {"backwards", -45, 0.5f}, {"for ten minutes", 60, 600}};
    for (const Case& c : cases) {
        Scene s;
        auto& strip = s.CreateObject("Surface").AddComponent<ScrollingStrip>();
        strip.length = 400;
        strip.spacing = 45;  // 8.9 tiles: made 9, 44.4 apart
        strip.speed = c.speed;
        s.Begin();
        s.Frame(0.f);
        ASSERT_EQ(strip.tileCount(), 9u) << c.name;
        const float step = 400.f / 9;
        const float start = Along(strip).front();
        const int frames = static_cast<int>(std::lround(c.seconds * 60));
        for (int i = 0; i < frames; ++i) s.Frame(1.f / 60);
        const std::vector<float> at = Along(strip);
        for (size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], step, 0.05f) << c.name;
        EXPECT_GE(at.front(), 0) << c.name;
        EXPECT_LT(at.back(), 400) << c.name;
        const float moved = std::fmod(std::fmod(c.speed * c.seconds, step) + step, step);
        EXPECT_NEAR(std::fmod(at.front() - start + step, step), moved, 0.05f + 1e-4f * c.seconds) << c.name;
    }
}

TEST(BeltSurface, TilesFollowAnArcFacingTheWayItRuns) {
    Scene s;
    auto& strip = s.CreateObject("Curve").AddComponent<ScrollingStrip>();
    strip.arcRadius = 80;
    strip.startAngle = 90;
    strip.sweep = -90;
    strip.spacing = 20;
    strip.speed = 30;
    s.Begin();
    for (int i = 0; i < 37; ++i) s.Frame(1.f / 60);
    const GameObject& o = strip.gameObject();
    ASSERT_EQ(o.childCount(), 6u);  // a quarter of 2π·80 is 125.7
    for (size_t i = 0; i < o.childCount(); ++i) {
        const Transform& t = o.child(i).transform;
        const float r = std::hypot(t.localPosition.x, t.localPosition.y);
        EXPECT_NEAR(r, 80, 1e-3f);
        EXPECT_GE(t.localPosition.x, -1e-3f);  // the lower right quarter
        EXPECT_GE(t.localPosition.y, -1e-3f);
        // Running anticlockwise, a tile faces a quarter turn back from its angle.
        const float angle = std::atan2(t.localPosition.y, t.localPosition.x) * 180 / std::numbers::pi_v<float>;
        EXPECT_NEAR(std::remainder(t.localRotation - (angle - 90), 360.f), 0, 1e-2f);
    }
}

TEST(BeltSurface, ARollerRimKeepsPaceWithTheBelt) {
    struct Case {
        float tangentSpeed, radius, degreesPerSecond;
    };
    const Case cases[] = {{60, 20, 171.887f}, {-60, 20, -171.887f}, {60, 0, 0}, {60, -5, 0}};
    for (const Case& c : cases) {
        Roller r;
        r.tangentSpeed = c.tangentSpeed;
        r.radius = c.radius;
        EXPECT_NEAR(r.DegreesPerSecond(), c.degreesPerSecond, 1e-2f) << c.tangentSpeed << " over " << c.radius;
    }
    Scene s;
    auto& drum = s.CreateObject("Drum").AddComponent<Roller>();
    drum.tangentSpeed = -60;
    drum.radius = 20;
    s.Begin();
    for (int i = 0; i < 60 * 60; ++i) s.Frame(1.f / 60);
    const float a = drum.gameObject().transform.localRotation;
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 360);
    EXPECT_NEAR(a, std::fmod(360 - std::fmod(171.887f * 60, 360.f), 360.f), 0.5f);
}
