// The toast queue: the visible limit with either overflow, the stack held in its corner as toasts
// come and go, removal by anything inside a toast, and removals that cross each other (a toast
// leaving through its exit effect while it is trimmed, reset or destroyed).
#include "engine/Log.h"
#include "notifications/FadeOutEffect.h"
#include "notifications/TimerDismissTrigger.h"
#include "ToastFixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using toasttest::ToastFixture;
using Strings = std::vector<std::string>;

struct ManagerTest : ToastFixture {};

TEST_F(ManagerTest, AtTheLimitTheOldestGoesAtOnceWithoutItsExitEffect) {
    Build([](NotificationsManager& m) {
        m.dismissEffect = DismissEffect::FadeOut;
        m.dismissTrigger = DismissTrigger::Timer;
    });
    GameObject& a = Add("A");
    Add("B");
    Add("C");
    const engine::ObjectHandle first = a.handle();
    Add("D");
    EXPECT_FALSE(first.Alive()) << "trimmed on the spot, not faded";
    EXPECT_EQ(Visible(), (Strings{"B", "C", "D"}));
    EXPECT_TRUE(manager->Queued().empty());
    EXPECT_EQ(OnScreen(), (Strings{"B", "C", "D"}));
}

TEST_F(ManagerTest, AtTheLimitANewcomerWaitsHiddenAndItsTimerStartsWhenShown) {
    Build([](NotificationsManager& m) {
        m.queueNotifications = true;
        m.dismissTrigger = DismissTrigger::Timer;
    });
    Add("A");
    GameObject& b = Add("B");
    Add("C");
    GameObject& d = Add("D");
    EXPECT_FALSE(d.activeSelf());
    EXPECT_EQ(Visible(), (Strings{"A", "B", "C"}));
    EXPECT_EQ(Waiting(), Strings{"D"});
    EXPECT_EQ(RendererOf(d).enables, 0) << "a waiting toast has not woken";

    Run(2);
    manager->RemoveNotification(&b, true);
    EXPECT_TRUE(d.activeSelf());
    EXPECT_EQ(Visible(), (Strings{"A", "C", "D"}));
    EXPECT_TRUE(manager->Queued().empty());

    // A and C time out at 3 s; D counts its 3 s from its showing at 2 s.
    const engine::ObjectHandle late = d.handle();
    Run(1.5f);
    EXPECT_EQ(Visible(), Strings{"D"});
    Run(1.0f);
    EXPECT_TRUE(late.Alive());
    Run(1.0f);
    EXPECT_FALSE(late.Alive());
    EXPECT_TRUE(manager->notifications.empty());
}

// The canvas is y-down: the table of corners is met when the column of toasts touches the two
// edges of its corner, growing away from them.
TEST_F(ManagerTest, TheStackStaysInItsCornerAsToastsComeAndGo) {
    struct Case {
        Corner corner;
        Vec2 twoOffset, oneOffset;  // the panel's offset from its anchor with 2 and 1 toasts
        bool right, bottom;
    };
    const Case cases[] = {
        {Corner::TopLeft, {0, 0}, {0, 0}, false, false},
        {Corner::TopRight, {-400, 0}, {-400, 0}, true, false},
        {Corner::BottomRight, {-400, -240}, {-400, -120}, true, true},
        {Corner::BottomLeft, {0, -240}, {0, -120}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.corner));
        Build([&](NotificationsManager& m) { m.corner = c.corner; });
        GameObject& first = Add("A");
        Add("B");
        EXPECT_EQ(panel->rect()->anchoredPosition, c.twoOffset);
        engine::UiLayout::Apply(*scene);
        const engine::Rect column = panel->rect()->CanvasRect();
        EXPECT_EQ(column.w, 400);
        EXPECT_EQ(column.h, 240);
        EXPECT_EQ(column.x, c.right ? 1080 - 400 : 0);
        EXPECT_EQ(column.y, c.bottom ? 1920 - 240 : 0);
        // Oldest on top, the newest under it.
        const engine::Rect newest = panel->child(1).rect()->CanvasRect();
        EXPECT_EQ(newest.y, column.y + 120);

        manager->RemoveNotification(&first, true);
        EXPECT_EQ(panel->rect()->anchoredPosition, c.oneOffset);
        engine::UiLayout::Apply(*scene);
        const engine::Rect one = panel->rect()->CanvasRect();
        EXPECT_EQ(one.y, c.bottom ? 1920 - 120 : 0);
        EXPECT_EQ(one.h, 120);
        scene.reset();
    }
}

TEST_F(ManagerTest, RemovingByAnythingInsideAToastAndNothingElse) {
    Build();
    GameObject& a = Add("A");
    Add("B");
    manager->RemoveNotification(nullptr, true);
    manager->RemoveNotification(canvas, true);
    manager->RemoveNotification(panel, true);
    EXPECT_EQ(Visible(), (Strings{"A", "B"}));
    manager->RemoveNotification(&ToastOf(a).child(0), true);  // deep inside the template
    EXPECT_EQ(Visible(), Strings{"B"});
    EXPECT_EQ(OnScreen(), Strings{"B"});
}

TEST_F(ManagerTest, ResetEmptiesBothListsWithoutShowingAWaitingToast) {
    Build([](NotificationsManager& m) {
        m.queueNotifications = true;
        m.maxVisibleNotificationsCount = 2;
        m.dismissEffect = DismissEffect::FadeOut;
    });
    for (const char* t : {"A", "B", "C", "D"}) Add(t);
    manager->Reset();
    EXPECT_TRUE(manager->notifications.empty());
    EXPECT_TRUE(manager->Queued().empty());
    EXPECT_EQ(panel->childCount(), 0u);
    Frames(2);
    EXPECT_EQ(panel->childCount(), 0u);
    EXPECT_EQ(toasttest::TitleRenderer::shown, (Strings{"A", "B"}));
}

TEST_F(ManagerTest, WithoutAnExitEffectADismissalRemovesAtOnce) {
    Build();
    GameObject& a = Add("A");
    RendererOf(a).Dismiss();
    EXPECT_TRUE(manager->notifications.empty());
    EXPECT_EQ(panel->childCount(), 0u);
}

// The exit effect takes a toast away over frames; anything may remove it meanwhile.
struct LeavingToast : ToastFixture {
    GameObject* leaving = nullptr;
    engine::ObjectHandle waiting;
    void SetUp() override {
        Build([](NotificationsManager& m) {
            m.queueNotifications = true;
            m.maxVisibleNotificationsCount = 2;
            m.dismissEffect = DismissEffect::FadeOut;
        });
        leaving = &Add("A");
        Add("B");
        waiting = Add("C").handle();
        RendererOf(*leaving).Dismiss();
        Run(0.6f);  // half faded
    }
    // The queue ends consistent: C on screen once, A gone, nothing left over.
    void ExpectSettled() {
        Frames(2);
        EXPECT_EQ(Visible(), (Strings{"B", "C"}));
        EXPECT_TRUE(manager->Queued().empty());
        EXPECT_EQ(OnScreen(), (Strings{"B", "C"}));
        EXPECT_EQ(toasttest::TitleRenderer::shown, (Strings{"A", "B", "C"}));
    }
};

TEST_F(LeavingToast, ItStaysListedUntilItsEffectEnds) {
    EXPECT_EQ(Visible(), (Strings{"A", "B"}));
    EXPECT_NEAR(ToastOf(*leaving).GetComponent<engine::CanvasGroup>()->alpha, 0.5f, 0.03f);
    // Dismissed again: the fade runs on rather than starting over.
    const engine::ObjectHandle a = leaving->handle();
    RendererOf(*leaving).Dismiss();
    EXPECT_NEAR(Until([&] { return !a.Alive(); }), 0.6f, 0.05f);
    ExpectSettled();
}

TEST_F(LeavingToast, RemovedAtOnceMeanwhile) {
    manager->RemoveNotification(leaving, true);
    ExpectSettled();
    Run(1);  // the effect never comes back for it
    ExpectSettled();
}

TEST_F(LeavingToast, DestroyedFromOutsideMeanwhile) {
    scene->DestroyImmediate(*leaving);
    ExpectSettled();
}

TEST_F(LeavingToast, TrimmedMeanwhile) {
    manager->maxVisibleNotificationsCount = 1;
    manager->TrimNotifications();
    EXPECT_EQ(Visible(), Strings{"B"});
    manager->maxVisibleNotificationsCount = 2;
    manager->DisplayQueuedNotifications();
    ExpectSettled();
}

TEST_F(LeavingToast, ResetMeanwhile) {
    manager->Reset();
    Frames(2);
    EXPECT_TRUE(manager->notifications.empty());
    EXPECT_EQ(panel->childCount(), 0u);
}

TEST(ManagerSetUp, ASizeComesFromTheTemplateOrTheFallbackOrIsReported) {
    struct Case {
        bool withTemplate;
        Vec2 fallback;
        Vec2 size;
        bool reported;
    };
    const Case cases[] = {
        {true, {10, 10}, toasttest::kToast, false},
        {false, {300, 90}, {300, 90}, false},
        {false, {0, 0}, {0, 0}, true},
    };
    for (const Case& c : cases) {
        engine::Log::StartCapture();
        engine::Scene scene;
        auto& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        auto& panel = canvas.AddChild("Panel").AddComponent<engine::RectTransform>();
        auto& m = canvas.AddChild("Toasts").AddComponent<NotificationsManager>();
        m.notificationsPanel = &panel;
        if (c.withTemplate) m.defaultTemplate = toasttest::PlainToast();
        m.fallbackSize = c.fallback;
        scene.Begin();
        EXPECT_EQ(m.NotificationSize(), c.size);
        EXPECT_TRUE(panel.gameObject().GetComponent<engine::VerticalLayoutGroup>());
        EXPECT_TRUE(panel.gameObject().GetComponent<engine::ContentSizeFitter>());
        EXPECT_EQ(engine::Log::CapturedContains("either a default toast template or a toast size must be provided"), c.reported);
        engine::Log::StopCapture();
    }
}

}  // namespace
