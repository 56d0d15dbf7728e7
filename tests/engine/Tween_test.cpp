/*
 * Drives a TweenRunner through hand-fed scene frames and checks what the tweened objects hold
 * after each one. Time moves only when a test calls scene.Frame, so each expected value follows
 * from the sum of the steps so far. Tweens are set up through the runner, which returns a handle
 * for setting ease, delay and callbacks or for killing the tween, and their effect is read back
 * from a transform, a CanvasGroup or a captured flag. Later tests cover what may happen in the
 * middle of a run: a destroyed target, a stale handle, and callbacks that start or kill tweens.
 */
#include "engine/Tween.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/Ui.h"

using namespace engine;

namespace {

struct TweenTest : testing::Test {
    Scene scene;
    TweenRunner& tweens = scene.System<TweenRunner>();
    GameObject& panel = scene.CreateObject("Panel");

    void SetUp() override { scene.Begin(); }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) scene.Frame(dt);
    }
};

}  // namespace

TEST_F(TweenTest, LandsExactlyOnTheEndValueOnTheFrameItsTimeIsUp) {
    struct Case {
        float from, to, duration, dt;
        int frames;  // the frame in which the time is up
    };
    // Steps of 0.1 pass 0.25 on the third frame, since two only reach 0.2. A duration of 0 still
    // waits for one frame.
    const Case cases[] = {
        {0.6f, 1, 0.25f, 1 / 60.f, 15},
        {0.6f, 1, 1.f, 1 / 60.f, 60},
        {0.6f, 1, 0.25f, 0.1f, 3},
        {0.6f, 1, 0.3f, 0.1f, 3},  // three steps of 0.1f add up to a hair less than 0.3f
        {3.7f, 1.1f, 0.5f, 0.1f, 5},  // where from + (to - from) * 1 is not quite `to` in float
        {0.6f, 1, 0, 0.1f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << " in " << c.duration << " s, steps of " << c.dt);
        panel.transform.localScale = {c.from, c.from, c.from};
        int completedAt = 0;
        int frame = 0;
        // The callback reads frame by reference, so it records the frame it ran in, not the one
        // the tween was made in.
        tweens.ScaleTo(panel, c.to, c.duration).SetEase(Ease::OutBounce).OnComplete([&] { completedAt = frame; });
        // Leaves frame equal to c.frames for the deciding step below, even when c.frames is 1 and
        // the body never runs.
        for (frame = 1; frame < c.frames; ++frame) {
            scene.Frame(c.dt);
            ASSERT_NE(panel.transform.localScale.x, c.to) << "frame " << frame;
        }
        scene.Frame(c.dt);
        // An exact comparison, so the last step has to set the end value itself and not a computed
        // one that is nearly equal.
        EXPECT_EQ(panel.transform.localScale, (Vec3{c.to, c.to, c.to}));
        EXPECT_EQ(completedAt, c.frames);
        EXPECT_EQ(tweens.ActiveCount(), 0u);
    }
}

TEST_F(TweenTest, EasingShapesTheWayDefaultIsOutQuad) {
    struct Case {
        std::optional<Ease> ease;
        float atHalfTime;
    };
    // At half time OutQuad gives 1 - 0.5 * 0.5 = 0.75 and InQuad gives 0.5 * 0.5 = 0.25. OutBounce
    // is in its second arc there: 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.765625.
    const Case cases[] = {{std::nullopt, 0.75f}, {Ease::Linear, 0.5f}, {Ease::OutBounce, 0.765625f}, {Ease::InQuad, 0.25f}};
    auto& group = panel.AddComponent<CanvasGroup>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ease ? EaseName(*c.ease) : "default");
        group.alpha = 0;
        TweenHandle h = tweens.FadeTo(group, 1, 1.f);
        if (c.ease) h.SetEase(*c.ease);
        scene.Frame(0.5f);
        EXPECT_NEAR(group.alpha, c.atHalfTime, 1e-6f);
        scene.Frame(0.5f);
        EXPECT_EQ(group.alpha, 1.f);
    }
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayIsOver) {
    tweens.ScaleTo(panel, Vec3{1, 1, 1}, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    scene.Frame(0.25f);
    EXPECT_EQ(panel.transform.localScale, Vec3::One()) << "nothing moves during the delay";
    // Written halfway through the delay. The second frame ends the delay and the third is half of
    // the tween, so the scale is halfway from 2 to 1, which is 1.5. A start value read at creation
    // would have been 1, and nothing would move.
    panel.transform.localScale = {2, 2, 2};
    scene.Frame(0.25f);
    scene.Frame(0.25f);
    EXPECT_FLOAT_EQ(panel.transform.localScale.x, 1.5f);
    scene.Frame(0.25f);
    EXPECT_EQ(panel.transform.localScale, Vec3::One());
}

TEST_F(TweenTest, PausedGameStopsScaledTweensOnly) {
    auto& group = panel.AddComponent<CanvasGroup>();
    group.alpha = 0;
    GameObject& other = scene.CreateObject("Other");
    bool called = false;
    tweens.FadeTo(group, 1, 0.5f).SetEase(Ease::Linear);
    tweens.ScaleTo(other, 3.f, 0.5f).SetUnscaled();
    tweens.DelayedCall(0.5f, [&] { called = true; });
    scene.time().timeScale = 0;
    // Four steps make 0.4 s of real time, short of the 0.5 s that the unscaled tween and the
    // delayed call need. The fifth step below completes both.
    Frames(4, 0.1f);
    EXPECT_EQ(group.alpha, 0.f);
    EXPECT_GT(other.transform.localScale.x, 1.f);
    EXPECT_FALSE(called);
    scene.Frame(0.1f);
    EXPECT_TRUE(called) << "delayed calls count real time";
    EXPECT_EQ(other.transform.localScale, (Vec3{3, 3, 3}));
    scene.time().timeScale = 1;
    // The fade used up none of its time while paused, so it needs its full 0.5 s, five steps of
    // 0.1.
    Frames(5, 0.1f);
    EXPECT_EQ(group.alpha, 1.f);
}

TEST_F(TweenTest, DestroyedTargetDropsItsTweensSilently) {
    // The setter writes into a component of the doomed object: a call after its death would
    // be a use-after-free that the sanitizer reports.
    for (bool immediate : {true, false}) {
        SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
        GameObject& doomed = panel.AddChild("Doomed");
        auto& image = doomed.AddComponent<Image>();
        bool completed = false, delayed = false, unowned = false;
        tweens.ScaleTo(doomed, 2.f, 1.f).OnComplete([&] { completed = true; });
        tweens.FloatTo(doomed, [&image] { return image.color.a; }, [&image](float a) { image.color.a = a; }, 0, 1.f);
        // Passing the object ties the call to its life. The next call has no owner and has to run
        // all the same.
        tweens.DelayedCall(0.75f, [&] { delayed = true; }, &doomed);
        tweens.DelayedCall(0.75f, [&] { unowned = true; });
        scene.Frame(0.25f);
        immediate ? scene.DestroyImmediate(doomed) : scene.Destroy(doomed);
        // Brings the total to 1.75 s, past every duration above, so a tween that survived would
        // have completed by now.
        Frames(6, 0.25f);
        EXPECT_FALSE(completed);
        EXPECT_FALSE(delayed);
        EXPECT_TRUE(unowned);
        EXPECT_EQ(tweens.ActiveCount(), 0u);
    }
}

TEST_F(TweenTest, KillStopsWithoutCompletingAndHandlesNeverAliasReusedSlots) {
    bool firstDone = false;
    TweenHandle first = tweens.ScaleTo(panel, 2.f, 0.5f).OnComplete([&] { firstDone = true; });
    scene.Frame(0.25f);
    const Vec3 stoppedAt = panel.transform.localScale;
    first.Kill();
    EXPECT_FALSE(first.IsActive());
    // Long enough to finish the tween if it were still running.
    scene.Frame(0.5f);
    EXPECT_EQ(panel.transform.localScale, stoppedAt);
    EXPECT_FALSE(firstDone);

    // The next tween takes the freed slot; the stale handle must not reach it.
    TweenHandle second = tweens.ScaleTo(panel, 1.f, 0.5f);
    first.Kill();
    first.SetEase(Ease::InBack);
    EXPECT_TRUE(second.IsActive());
    scene.Frame(0.5f);
    EXPECT_EQ(panel.transform.localScale, Vec3::One());
}

TEST_F(TweenTest, TweenStartedOnCompleteMovesFromTheNextFrame) {
    panel.transform.localScale = {0, 0, 0};
    // Declared out here because the callback fills it in during a later frame.
    TweenHandle second;
    TweenHandle first = tweens.ScaleTo(panel, 1.f, 0.1f).OnComplete([&] {
        second = tweens.ScaleTo(panel, 2.f, 0.1f).SetEase(Ease::Linear);
    });
    scene.Frame(0.1f);
    EXPECT_EQ(panel.transform.localScale, Vec3::One()) << "the new tween did not move in the same pass";
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    scene.Frame(0.05f);
    EXPECT_FLOAT_EQ(panel.transform.localScale.x, 1.5f);
    scene.Frame(0.05f);
    EXPECT_EQ(panel.transform.localScale, (Vec3{2, 2, 2}));
}

TEST_F(TweenTest, SetterMayKillItsOwnTweenAndStartAnother) {
    // Has to exist before the call, as the setter captures it by reference. By the first frame it
    // holds the handle, so Kill hits the very tween whose setter is running.
    TweenHandle self;
    int calls = 0;
    self = tweens.FloatTo(
        panel, [] { return 0.f; },
        [&](float) {
            ++calls;
            self.Kill();
            // Adds a tween while the runner is in the middle of its pass. With no delay it is gone
            // within the three frames, so the count ends at 0.
            tweens.DelayedCall(0, [] {});
        },
        1, 1.f);
    Frames(3, 0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}
