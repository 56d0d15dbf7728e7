// A flier's idle life: it stays near home, faces the way it drifts, and folds only its wings.
#include <gtest/gtest.h>

#include "engine/Flutter.h"

using namespace engine;

TEST(Flutter, DriftsAroundHomeFacingItsWayAndFoldsOnlyItsWings) {
    Scene s;
    GameObject& fly = s.CreateObject("Butterfly");
    fly.transform.localPosition = {300, 200, 0};
    GameObject& wings = fly.AddChild("Wings");
    auto& sprite = wings.AddComponent<SpriteRenderer>();
    auto& f = fly.AddComponent<Flutter>();
    // The two axes are bounded differently below: x may go the full 40 to either side of home, y
    // only half of 24, which is 12.
    f.range = {40, 24};
    f.loopSeconds = 4;
    f.beatDepth = 0.6f;
    f.wings = wings.handle();
    s.Begin();

    bool facedLeft = false, facedRight = false;
    float narrowest = 1;
    float lastX = 300;
    // Eight seconds cover two loops of 4, enough to see the flier drift both ways.
    for (int i = 0; i < 8 * 60; ++i) {
        s.Frame(1.f / 60);
        const Vec2 p = WorldPosition(fly);
        EXPECT_LE(std::abs(p.x - 300), 40.001f);
        EXPECT_LE(std::abs(p.y - 200), 12.001f);
        // A frame in which x does not change checks neither direction.
        if (p.x < lastX) { EXPECT_TRUE(sprite.flipX) << "frame " << i; }
        if (p.x > lastX) { EXPECT_FALSE(sprite.flipX) << "frame " << i; }
        facedLeft |= sprite.flipX;
        facedRight |= !sprite.flipX;
        lastX = p.x;
        narrowest = std::min(narrowest, wings.transform.localScale.x);
        EXPECT_EQ(fly.transform.localScale.x, 1);  // its tap target keeps its size
    }
    EXPECT_TRUE(facedLeft && facedRight);
    // A depth of 0.6 leaves a width of 1 - 0.6 = 0.4 at the deepest fold. Frames may miss that
    // exact moment, hence the margin up to 0.45.
    EXPECT_LT(narrowest, 0.45f);
    EXPECT_GE(narrowest, 0.4f - 1e-4f);
    EXPECT_EQ(f.DriftAt(0), (Vec2{0, 0}));
}
