// Page and popup transitions: fades, item pop-ins, the page feedbacks and the popup background.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Feedback.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "ui/PopUpPage.h"
#include "ui/PopUpPanel.h"
#include "ui/UiManager.h"
#include "ui/UiPage.h"

namespace {

using engine::GameObject;

// Drives a hand-built scene in frames of 0.01 s and reads the page and popup transitions at chosen
// moments. TransitionFixture owns the scene and the feedback recorder; the page and popup fixtures
// run its SetUp first, hang their objects under its canvas and call Begin last, once the fields
// are wired. A test then starts a transition, runs the clock and compares alpha, scale and raycast
// flags. The object pointers are borrowed from the scene and end with it in TearDown.
engine::FeedbackEffect Effect(const char* name) {
    engine::FeedbackEffect e;
    e.name = name;
    return e;
}

struct TransitionFixture : ::testing::Test {
    engine::Feedback feedback;
    std::unique_ptr<engine::Scene> scene;
    GameObject* canvas = nullptr;
    static constexpr float kDt = 0.01f;

    void SetUp() override {
        engine::Platform platform;
        platform.feedback = &feedback;
        scene = std::make_unique<engine::Scene>(platform);
        canvas = &scene->CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        // The scene goes first so that its components release their subscriptions; an event that
        // still has a subscriber afterwards fails the test.
        scene.reset();
        EXPECT_TRUE(engine::EventBase::NonEmptyEvents().empty());
    }
    void Run(float seconds) {
        // Rounds to whole frames, because the float quotient can fall just short of an integer and
        // a plain cast would then lose a frame: 0.12 s must give 12.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kDt)); i < n; ++i) scene->Frame(kDt);
    }
};

struct PageFixture : TransitionFixture {
    UiPage* page = nullptr;
    engine::CanvasGroup* group = nullptr;
    GameObject* panel = nullptr;
    // Same objects in the same order as page->items, so an index here is also the pop-in order.
    std::vector<GameObject*> items;

    void SetUp() override {
        TransitionFixture::SetUp();
        auto& manager = canvas->AddChild("UiManager").AddComponent<UiManager>();
        manager.OnPageOpenFeadBack = Effect("open");
        manager.OnPageCloseFeadBack = Effect("close");
        GameObject& root = canvas->AddChild("Page");
        root.AddComponent<engine::RectTransform>().Stretch();
        group = &root.AddComponent<engine::CanvasGroup>();
        panel = &root.AddChild("Panel");
        panel->AddComponent<engine::RectTransform>().Stretch(40, 40, 40, 40);
        page = &root.AddComponent<UiPage>();
        page->canvasGroup = group;
        page->Panel = panel->handle();
        page->inEase = engine::Ease::OutBack;
        for (int i = 0; i < 3; ++i) {
            GameObject& item = panel->AddChild("Item" + std::to_string(i));
            item.AddComponent<engine::RectTransform>();
            page->items.push_back(item.handle());
            items.push_back(&item);
        }
        scene->Begin();
    }
};

TEST_F(PageFixture, StartsInvisibleAndLetsTapsThrough) {
    EXPECT_EQ(group->alpha, 0.f);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
}

TEST_F(PageFixture, FadeInGrowsThePanelThenPopsTheItemsInTurn) {
    page->FadeIn();
    // No frame has run yet: FadeIn itself must set the start pose, or the finished panel and items
    // could show for a frame.
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_TRUE(group->interactable);
    EXPECT_EQ(panel->transform.localScale.x, 0.6f);
    for (auto* item : items) EXPECT_FALSE(item->activeSelf());
    EXPECT_EQ(feedback.lastPlayed(), "open");
    Run(0.5f);
    // A linear fade would stand at about 0.5 here; the bounds ask for one that is ahead at half
    // time but not done.
    EXPECT_GT(group->alpha, 0.5f);
    EXPECT_LT(group->alpha, 1.f);
    Run(0.5f);
    EXPECT_EQ(group->alpha, 1.f);
    EXPECT_EQ(panel->transform.localScale.x, 1.f);
    Run(0.05f);  // 1.05 s: all items shown, the first one popping, the others still at 0
    // Activation comes for all three together and only the scaling is staggered, so activeSelf
    // alone would not show the order.
    for (auto* item : items) EXPECT_TRUE(item->activeSelf());
    EXPECT_GT(items[0]->transform.localScale.x, 0.f);
    EXPECT_EQ(items[1]->transform.localScale.x, 0.f);
    Run(0.1f);  // 1.15 s: the second has begun
    EXPECT_GT(items[1]->transform.localScale.x, 0.f);
    EXPECT_EQ(items[2]->transform.localScale.x, 0.f);
    Run(0.4f);  // 1.55 s: the third ended at 1.45
    for (auto* item : items) EXPECT_EQ(item->transform.localScale.x, 1.f);
}

TEST_F(PageFixture, FadeInTwiceGivesTwoFeedbacksAndTwoItemRuns) {
    page->FadeIn();
    Run(0.5f);
    page->FadeIn();  // hides the items again
    EXPECT_EQ(feedback.playCount(), 2u);
    Run(0.55f);  // the first call's items begin at 1.0 s
    // The second call hid the items and its own run is not due before 1.5 s, so an active item at
    // 1.05 s means the first run was not cancelled.
    EXPECT_TRUE(items[0]->activeSelf());
    Run(0.5f);  // 1.55 s: the second call's run restarts them from 0 at 1.5 s
    // With the first run alone the third item would have reached 1 at 1.45 s; a smaller scale at
    // 1.55 s shows that the second run took over.
    EXPECT_LT(items[2]->transform.localScale.x, 1.f);
    Run(1.0f);
    for (auto* item : items) EXPECT_EQ(item->transform.localScale.x, 1.f);
}

TEST_F(PageFixture, FadeOutLetsTapsThroughAtOnce) {
    page->FadeIn();
    Run(1.f);
    page->FadeOut();
    EXPECT_EQ(feedback.lastPlayed(), "close");
    // Input is released within the call, while alpha is still 1, so a page on its way out does not
    // hold taps for the length of its fade.
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_FALSE(group->interactable);
    EXPECT_EQ(group->alpha, 1.f);
    Run(1.f);
    EXPECT_EQ(group->alpha, 0.f);
    // A closed page is only transparent, not deactivated, which is why the raycast flags matter.
    EXPECT_TRUE(page->gameObject().activeSelf());
}

TEST_F(PageFixture, EmptyItemListEndsAtOnce) {
    page->items.clear();
    page->FadeIn();
    // The item run is due at 1.0 s; with nothing to show it must be over by 1.1 s and leave no
    // routine behind.
    Run(1.1f);
    EXPECT_EQ(scene->RunningRoutineCount(), 0u);
}

struct PopUpFixture : TransitionFixture {
    PopUpPage* popUp = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Image* background = nullptr;
    GameObject* panel = nullptr;
    UiSystem::PopUpPanel* spring = nullptr;

    void SetUp() override {
        TransitionFixture::SetUp();
        GameObject& root = canvas->AddChild("PopUp");
        root.AddComponent<engine::RectTransform>().Stretch();
        group = &root.AddComponent<engine::CanvasGroup>();
        background = &root.AddComponent<engine::Image>();
        // The alpha of 0.5 is the fade's target: the popup shows 0 after Begin and must come back
        // to this value, not to 1.
        background->color = {0.1f, 0.1f, 0.1f, 0.5f};
        panel = &root.AddChild("Panel");
        panel->AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {}, {600, 600});
        spring = &panel->AddComponent<UiSystem::PopUpPanel>();
        spring->_transform = panel->handle();
        spring->_appearTime = 100;
        popUp = &root.AddComponent<PopUpPage>();
        popUp->_background = background;
        popUp->_canvasGroup = group;
        popUp->_panel = spring;
        scene->Begin();
    }
};

TEST_F(PopUpFixture, BackgroundFadesInThenThePanelSprings) {
    EXPECT_EQ(background->color.a, 0.f);
    EXPECT_FALSE(group->blocksRaycasts);
    popUp->Appear();
    EXPECT_TRUE(group->blocksRaycasts);
    Run(0.12f);
    // Linear over 0.25 s: 0.12 / 0.25 * 0.5 = 0.24. One frame moves alpha by 0.02, so the
    // tolerance is just over half a frame.
    EXPECT_NEAR(background->color.a, 0.24f, 0.011f);
    EXPECT_EQ(background->color.r, 0.1f);
    EXPECT_EQ(panel->transform.localScale.x, 0.f);
    Run(0.13f);  // 0.25 s: full colour, and the same timer step starts the entrance
    EXPECT_FLOAT_EQ(background->color.a, 0.5f);
    EXPECT_TRUE(spring->_appearTask);
    Run(0.6f);
    EXPECT_EQ(panel->transform.localScale.x, 1.f);
}

TEST_F(PopUpFixture, HideRightAfterAppearStillLetsThePanelStart) {
    popUp->Appear();
    Run(0.1f);
    popUp->Hide();
    EXPECT_FALSE(group->blocksRaycasts);
    // 0.1 + 0.16 = 0.26 s, one frame past the end of the wait that Hide left running.
    Run(0.16f);
    EXPECT_TRUE(spring->_appearTask);  // the pending wait called Show at 0.25 s
    Run(0.1f);
    EXPECT_EQ(group->alpha, 0.f);
}

TEST_F(PopUpFixture, ReopeningAfterAClosedVisitStartsClean) {
    popUp->Appear();
    Run(0.5f);
    popUp->Hide();
    Run(0.1f);
    popUp->gameObject().SetActive(false);  // closed before the fade-out finished
    popUp->gameObject().SetActive(true);
    popUp->Appear();
    Run(0.3f);
    // A fade-out surviving from the closed visit would have pulled alpha below 1 by now.
    EXPECT_EQ(group->alpha, 1.f);
}

}  // namespace
