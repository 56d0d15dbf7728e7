// Pointer routing: tap versus drag, what covers what, canvas groups.
#include <gtest/gtest.h>

#include "engine/Pointer.h"
#include "engine/Ui.h"

using namespace engine;

namespace {

// Members are built in the order they are declared, so scene must stand above canvas, whose
// initialiser already creates objects in it. The list of connections comes last and is therefore
// destroyed first, while the buttons in the scene still exist.
struct CanvasFixture : ::testing::Test {
    Scene scene;
    GameObject& canvas = MakeCanvas();
    int clicks = 0, presses = 0, releases = 0;
    ConnectionList connections;

    GameObject& MakeCanvas() {
        auto& c = scene.CreateObject("Canvas");
        c.AddComponent<RectTransform>();
        c.AddComponent<Canvas>();
        return c;
    }
    // Anchor and pivot are both the top-left corner, so r reads as an offset from the parent's
    // corner plus a size. The Image makes the panel catch taps even without a Button.
    GameObject& AddPanel(GameObject& parent, const char* name, Rect r) {
        auto& o = parent.AddChild(name);
        o.AddComponent<RectTransform>().Place({0, 0}, {r.x, r.y}, {r.w, r.h}, {0, 0});
        o.AddComponent<Image>();
        return o;
    }
    // Buttons share the same three counters, so a test with two of them has to compare the
    // returned object or its name to tell which one was clicked.
    Button& AddButton(GameObject& parent, const char* name, Rect r) {
        auto& b = AddPanel(parent, name, r).AddComponent<Button>();
        connections += b.onClick.Subscribe(this, [this] { ++clicks; });
        connections += b.onPress.Subscribe(this, [this] { ++presses; });
        connections += b.onRelease.Subscribe(this, [this] { ++releases; });
        return b;
    }
    PointerInput& pointer() { return scene.System<PointerInput>(); }
    GameObject* Tap(Vec2 p) {
        pointer().Press(p);
        return pointer().Release(p);
    }
};

}  // namespace

TEST_F(CanvasFixture, ATapClicksADragDoesNot) {
    Button& b = AddButton(canvas, "Buy", {100, 100, 200, 100});
    scene.Begin();
    EXPECT_EQ(Tap({150, 150}), &b.gameObject());
    EXPECT_EQ(clicks, 1);

    struct Move {
        Vec2 to;
        bool clicks;
    };
    // The release comes back to the press point, so a lost click is due to the travel in between
    // and not to where the finger lifts. (160,160) is about 14 units away and still a tap;
    // (250,190) is still on the button but too far.
    for (Move m : {Move{{160, 160}, true}, Move{{250, 190}, false}, Move{{150, 150 + PointerInput::kDragThreshold + 1}, false}}) {
        clicks = 0;
        pointer().Press({150, 150});
        pointer().Move(m.to);
        pointer().Release({150, 150});
        EXPECT_EQ(clicks, m.clicks ? 1 : 0) << m.to.x << "," << m.to.y;
    }
    // A drag loses its click but not its release, so the two counts stay equal.
    EXPECT_EQ(presses, releases);
    clicks = 0;
    pointer().Press({150, 150});
    EXPECT_EQ(pointer().Release({500, 500}), nullptr) << "released off the button";
    EXPECT_EQ(clicks, 0);
}

TEST_F(CanvasFixture, AnOverlayTakesTheTapFromTheButtonUnderIt) {
    AddButton(canvas, "Buy", {100, 100, 200, 100});
    // Added after the button, the panel lies on top of it. It has no Button, so it swallows the
    // tap: neither a click nor a press gets through.
    GameObject& overlay = AddPanel(canvas, "Lock", {0, 0, 400, 400});
    scene.Begin();
    EXPECT_EQ(Tap({150, 150}), nullptr);
    EXPECT_EQ(clicks + presses, 0);
    overlay.SetActive(false);
    EXPECT_NE(Tap({150, 150}), nullptr);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasFixture, CanvasGroupsLetTapsThroughOrSwallowThem) {
    AddButton(canvas, "Behind", {0, 0, 400, 400});
    GameObject& page = AddPanel(canvas, "Page", {0, 0, 400, 400});
    Button& onPage = AddButton(page, "PageButton", {100, 100, 100, 100});
    auto& group = page.AddComponent<CanvasGroup>();
    scene.Begin();

    struct Case {
        bool blocks, interactable;
        const char* clicked;  // nullptr: nothing clicks
    };
    // At (150,150) the page's button, the page and the button behind all overlap. With blocking on
    // but interaction off, the page still stops the tap and nothing clicks; with blocking off, the
    // tap falls through whatever interactable says.
    for (Case c : {Case{true, true, "PageButton"}, Case{true, false, nullptr}, Case{false, true, "Behind"},
                   Case{false, false, "Behind"}}) {
        group.blocksRaycasts = c.blocks;
        group.interactable = c.interactable;
        GameObject* got = Tap({150, 150});
        if (c.clicked) {
            ASSERT_NE(got, nullptr);
            EXPECT_EQ(got->name(), c.clicked);
        } else {
            EXPECT_EQ(got, nullptr);
        }
    }
    // The last case left the group not interactable, and the button takes that from its parent.
    EXPECT_FALSE(onPage.IsInteractable());
}

TEST_F(CanvasFixture, ScaledParentsMoveTheHitArea) {
    GameObject& panel = AddPanel(canvas, "Panel", {0, 0, 400, 400});
    panel.rect()->pivot = {0, 0};
    AddButton(panel, "Inner", {200, 200, 100, 100});
    scene.Begin();
    EXPECT_NE(Tap({250, 250}), nullptr);
    // With the pivot at the corner, half scale moves the button from 200..300 to 100..150 on both
    // axes, so 250 misses and 125 hits.
    panel.transform.localScale = {0.5f, 0.5f, 1};
    EXPECT_EQ(Tap({250, 250}), nullptr) << "the button shrank towards the panel's corner";
    EXPECT_NE(Tap({125, 125}), nullptr);
}

TEST_F(CanvasFixture, LosingFocusEndsAPressWithoutAClick) {
    // A held buy button keeps buying until its release; the release of a press held while the
    // window loses focus never arrives, so the focus loss must give it.
    Button& b = AddButton(canvas, "Buy", {100, 100, 200, 100});
    scene.Begin();
    pointer().Press({150, 150});
    ASSERT_EQ(presses, 1);
    scene.ApplicationFocus(false);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(pointer().pressed());
    scene.ApplicationFocus(true);
    // The focus loss already ended the press, so this release finds none to end and the count
    // stays at one.
    EXPECT_EQ(pointer().Release({150, 150}), nullptr) << "the late release clicks nothing";
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(Tap({150, 150}), &b.gameObject()) << "the next tap is a tap";
}
