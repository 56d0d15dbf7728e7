// The entry and exit effects and the timed dismissal, attached by the queue as a game toast gets
// them: values on each frame (a frame shows the progress before its own step), the start and end
// places of the slides for each side, long frames, and the time a toast stays.
#include "notifications/FadeInEffect.h"
#include "notifications/SlideInEffect.h"
#include "ToastFixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using toasttest::ToastFixture;

struct EffectTest : ToastFixture {
    float Alpha(const GameObject& container) const { return ToastOf(container).GetComponent<engine::CanvasGroup>()->alpha; }
    Vec2 Offset(const GameObject& container) const { return ToastOf(container).rect()->anchoredPosition; }
};

TEST_F(EffectTest, FadeInRisesFromNothingAndEndsExactlyOpaque) {
    Build([](NotificationsManager& m) { m.awakeEffect = AwakeEffect::FadeIn; });
    GameObject& c = Add("A");
    EXPECT_EQ(Alpha(c), 0) << "never drawn opaque before its fade";
    Frames(1);
    EXPECT_EQ(Alpha(c), 0) << "the first animated frame";
    Frames(35);
    EXPECT_NEAR(Alpha(c), 0.5f, 0.02f);
    auto* fade = ToastOf(c).GetComponent<FadeInEffect>();
    int frames = 36;
    while (!fade->finished() && frames < 200) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(Alpha(c), 1);
    EXPECT_NEAR(frames, 72, 1);
}

TEST_F(EffectTest, SlidesStartAndEndOnTheSideOfTheirCorner) {
    struct Case {
        Corner corner;
        Vec2 outside;  // where a 400-wide toast resting at (0, 0) slides from and to
    };
    const Case cases[] = {
        {Corner::TopLeft, {-200, 0}},
        {Corner::BottomLeft, {-200, 0}},
        {Corner::TopRight, {400, 0}},
        {Corner::BottomRight, {400, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.corner));
        Build([&](NotificationsManager& m) {
            m.corner = k.corner;
            m.awakeEffect = AwakeEffect::SlideIn;
            m.dismissEffect = DismissEffect::SlideOut;
        });
        GameObject& c = Add("A");
        EXPECT_EQ(Offset(c), k.outside) << "placed outside as it appears";
        Frames(1);
        EXPECT_EQ(Offset(c), k.outside);
        Frames(15);
        EXPECT_NEAR(Offset(c).x, k.outside.x / 2, 15);
        Frames(16);
        EXPECT_EQ(Offset(c), (Vec2{0, 0}));

        // Out over half a second, then gone: the places shown on the frames in between.
        const engine::ObjectHandle h = c.handle();
        RendererOf(c).Dismiss();
        std::vector<float> shown;
        for (int i = 0; i < 60 && h.Alive(); ++i) {
            Frames(1);
            if (h.Alive()) shown.push_back(Offset(c).x);
        }
        EXPECT_FALSE(h.Alive());
        ASSERT_FALSE(shown.empty());
        EXPECT_NEAR(static_cast<float>(shown.size()), 30, 1);
        // The last place drawn: the frame that reaches the end also takes the toast away.
        EXPECT_NEAR(shown.back(), k.outside.x, 2 * std::abs(k.outside.x) / 30 + 0.5f);
        EXPECT_TRUE(manager->notifications.empty());
        scene.reset();
    }
}

TEST_F(EffectTest, AFrameLongerThanAnEffectEndsItShowingThePreviousProgress) {
    Build([](NotificationsManager& m) {
        m.awakeEffect = AwakeEffect::SlideIn;
        m.dismissEffect = DismissEffect::FadeOut;
        m.corner = Corner::TopRight;
    });
    GameObject& c = Add("A");
    scene->Frame(5);
    EXPECT_EQ(Offset(c), (Vec2{0, 0}));
    EXPECT_TRUE(ToastOf(c).GetComponent<SlideInEffect>()->finished());

    const engine::ObjectHandle h = c.handle();
    RendererOf(c).Dismiss();
    scene->Frame(5);
    EXPECT_FALSE(h.Alive());
}

TEST_F(EffectTest, AnExitDuringTheEntryTakesOver) {
    Build([](NotificationsManager& m) {
        m.awakeEffect = AwakeEffect::SlideIn;
        m.dismissEffect = DismissEffect::SlideOut;
        m.corner = Corner::TopRight;
    });
    GameObject& c = Add("A");
    Frames(10);
    const float midway = Offset(c).x;
    RendererOf(c).Dismiss();
    Frames(3);
    EXPECT_GT(Offset(c).x, midway) << "heading back out, not on in";
    const engine::ObjectHandle h = c.handle();
    Frames(30);
    EXPECT_FALSE(h.Alive());
}

TEST_F(EffectTest, TheTimerDismissesThroughTheExitEffectOrAtOnce) {
    struct Case {
        DismissEffect exit;
        float seconds;
    };
    for (const Case& k : {Case{DismissEffect::None, 3.f}, Case{DismissEffect::FadeOut, 4.2f}}) {
        SCOPED_TRACE(static_cast<int>(k.exit));
        Build([&](NotificationsManager& m) {
            m.dismissTrigger = DismissTrigger::Timer;
            m.dismissEffect = k.exit;
        });
        Run(1);  // the count is from the showing, not from the start of the game
        const engine::ObjectHandle h = Add("A").handle();
        EXPECT_NEAR(Until([&] { return !h.Alive(); }), k.seconds, 0.05f);
        scene.reset();
    }
}

}  // namespace
