/*
 * Checks the easing curves as plain functions from progress to value. One test walks through the
 * whole enum for what the curves have in common, their end values, clamping and names; the other
 * two compare chosen points of single curves with values worked out from the usual formulas.
 */
#include "engine/Easing.h"

#include <gtest/gtest.h>

using engine::Ease;
using engine::Evaluate;

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The walk relies on the enum counting up from 0 without gaps and ending with InOutBounce; a
    // curve added after that one would go unchecked.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(engine::EaseName(e));
        EXPECT_EQ(Evaluate(e, 0), 0.f);
        EXPECT_EQ(Evaluate(e, 1), 1.f);
        // Progress outside 0..1 is held at the nearer end, so a frame that runs past the end still
        // lands on 1.
        EXPECT_EQ(Evaluate(e, -0.5f), 0.f);
        EXPECT_EQ(Evaluate(e, 2), 1.f);
        // Close to the ends the curves join their end values (no jump at the last frame).
        EXPECT_NEAR(Evaluate(e, 1e-5f), 0.f, 0.01f);
        EXPECT_NEAR(Evaluate(e, 1 - 1e-5f), 1.f, 0.01f);
        Ease parsed{};
        ASSERT_TRUE(engine::ParseEase(engine::EaseName(e), parsed));
        EXPECT_EQ(parsed, e);
    }
    Ease unused{};
    EXPECT_FALSE(engine::ParseEase("Wobble", unused));
}

// The curve is made of parabolas with factor 7.5625: at 0.1 the first gives 7.5625 · 0.01 =
// 0.075625.
TEST(Easing, OutBounceIsPenners) {
    struct Case {
        float t, expected;
    };
    const Case cases[] = {
        {0.1f, 0.075625f}, {0.25f, 0.47265625f}, {0.5f, 0.765625f}, {0.75f, 0.97265625f},
        {0.8f, 0.94f},     {0.9f, 0.988125f},    {0.95f, 0.98453125f},
        {1 / 2.75f, 1.f},  // first bounce touches the top
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(Evaluate(Ease::OutBounce, c.t), c.expected, 2e-6f);
    }
    // InBounce is OutBounce turned round, 1 - OutBounce(1 - t), so 0.25 uses the value at 0.75.
    EXPECT_NEAR(Evaluate(Ease::InBounce, 0.25f), 1 - 0.97265625f, 2e-6f);
}

// For example, OutExpo at 0.1 is 1 - 2^-1 = 0.5, and InOutQuad at 0.25 is 2 · 0.0625 = 0.125.
TEST(Easing, KnownMidpoints) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::OutSine, 1 / 3.f, 0.5f},
        {Ease::OutExpo, 0.1f, 0.5f},
        {Ease::InBack, 0.5f, -0.0876975f},  // dips below zero before it goes
        {Ease::OutBack, 0.5f, 1.0876975f},  // overshoots before it settles
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EaseName(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}
