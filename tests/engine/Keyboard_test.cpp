// Keyboard input: key names, the focus ring's reading order and moves, and buttons pressed by a
// key as a finger presses them.
#include "engine/Keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Ui.h"

namespace {

using namespace engine;

TEST(KeyNames, SdlNamesAnyCaseWithShift) {
    struct Case {
        const char* name;
        std::optional<KeyChord> chord;
    };
    const Case cases[] = {
        {"Space", KeyChord{Key::Space}},
        {"space", KeyChord{Key::Space}},
        {"Return", KeyChord{Key::Enter}},
        {"Enter", KeyChord{Key::Enter}},
        {"Keypad Enter", KeyChord{Key::Enter}},
        {"Escape", KeyChord{Key::Escape}},
        {"Tab", KeyChord{Key::Tab}},
        {"Shift+Tab", KeyChord{Key::Tab, true}},
        {"shift+tab", KeyChord{Key::Tab, true}},
        {"PageDown", KeyChord{Key::PageDown}},
        {"1", KeyChord{Key::Digit1}},
        {"Keypad 7", KeyChord{Key::Digit7}},
        {"0", KeyChord{Key::Digit0}},
        {"Shift+", std::nullopt},
        {"", std::nullopt},
        {"F11", std::nullopt},  // the window's own
        {"Tabs", std::nullopt},
        {"Shift+Shift+Tab", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseKeyChord(c.name), c.chord) << c.name;
    EXPECT_EQ(DigitOf(Key::Digit1), 1);
    EXPECT_EQ(DigitOf(Key::Digit9), 9);
    EXPECT_EQ(DigitOf(Key::Digit0), 0);
    EXPECT_EQ(DigitOf(Key::Space), -1);
}

// A canvas holding buttons at fixed places, made in an order unlike the reading order.
struct KeyboardFixture : ::testing::Test {
    Scene scene;
    GameObject* canvas = nullptr;
    std::vector<std::string> log;
    ConnectionList connections;

    void SetUp() override {
        scene.System<UiLayout>();
        canvas = &scene.CreateObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
    }
    Button& Add(GameObject& parent, const std::string& name, float x, float y, float w = 200, float h = 100) {
        GameObject& o = parent.AddChild(name);
        o.AddComponent<RectTransform>().Place({0, 0}, {x, y}, {w, h}, {0, 0});
        o.AddComponent<Image>();
        auto& b = o.AddComponent<Button>();
        connections += b.onPress.Subscribe(this, [this, name] { log.push_back("press " + name); });
        connections += b.onRelease.Subscribe(this, [this, name] { log.push_back("release " + name); });
        connections += b.onClick.Subscribe(this, [this, name] { log.push_back("click " + name); });
        return b;
    }
    static std::vector<std::string> Names(const std::vector<Button*>& buttons) {
        std::vector<std::string> out;
        for (Button* b : buttons) out.push_back(b->gameObject().name());
        return out;
    }
    static GameObject* FrameUnder(GameObject& o) {
        for (auto& c : o.children()) {
            if (c->name() == "FocusRing") return c.get();
        }
        return nullptr;
    }
    FocusRing& Ring() { return scene.System<KeyboardInput>().focus(); }
    std::string Move(FocusMove m, GameObject* scope = nullptr) {
        Button* b = Ring().Move(scope ? *scope : *canvas, m);
        return b ? b->gameObject().name() : "none";
    }
};

TEST_F(KeyboardFixture, OrderReadsRowsFromTheTopEachFromTheLeft) {
    // Row one has a taller button starting higher; row two is made first.
    Add(*canvas, "C", 600, 420);
    Add(*canvas, "D", 100, 400);
    Add(*canvas, "B", 500, 100);
    Add(*canvas, "A", 100, 80, 200, 140);
    Button& hidden = Add(*canvas, "Hidden", 300, 700);
    hidden.gameObject().SetActive(false);
    Button& off = Add(*canvas, "Disabled", 300, 800);
    off.SetEnabled(false);
    GameObject& through = canvas->AddChild("PassThrough");
    through.AddComponent<RectTransform>().Stretch();
    through.AddComponent<CanvasGroup>().blocksRaycasts = false;
    Add(through, "UnderPassThrough", 300, 900);
    Button& dimmed = Add(*canvas, "Dimmed", 100, 1000);
    dimmed.interactable = false;
    scene.Begin();
    EXPECT_EQ(Names(FocusRing::Order(*canvas)), (std::vector<std::string>{"A", "B", "D", "C", "Dimmed"}));
}

TEST_F(KeyboardFixture, TabWrapsArrowsGoToTheNearestOnThatSide) {
    //  A  B
    //  C     D
    //     E
    Add(*canvas, "A", 100, 100);
    Add(*canvas, "B", 400, 100);
    Add(*canvas, "C", 100, 400);
    Add(*canvas, "D", 700, 400);
    Add(*canvas, "E", 400, 700);
    scene.Begin();
    EXPECT_EQ(Move(FocusMove::Previous), "E");  // nothing focused: backwards starts at the end
    EXPECT_EQ(Move(FocusMove::Next), "A");      // and wraps
    EXPECT_EQ(Move(FocusMove::Next), "B");
    EXPECT_EQ(Move(FocusMove::Previous), "A");
    EXPECT_EQ(Move(FocusMove::Down), "C");   // straight down beats the diagonals
    EXPECT_EQ(Move(FocusMove::Right), "D");  // same row though far, before the nearer diagonals
    EXPECT_EQ(Move(FocusMove::Right), "D");  // nothing further that way: stays
    EXPECT_EQ(Move(FocusMove::Down), "E");
    EXPECT_EQ(Move(FocusMove::Up), "B");     // straight above
    EXPECT_EQ(Move(FocusMove::Left), "A");

    // The frame hangs under the focused button, so it is drawn, scrolled and hidden with it; one
    // frame at a time.
    GameObject& a = Ring().focused()->gameObject();
    EXPECT_NE(FrameUnder(a), nullptr);
    EXPECT_EQ(Move(FocusMove::Next), "B");
    scene.Frame(1.f / 60);
    EXPECT_EQ(FrameUnder(a), nullptr);
    EXPECT_NE(FrameUnder(Ring().focused()->gameObject()), nullptr);

    // A scope without the focused button starts afresh inside it.
    GameObject& popUp = canvas->AddChild("PopUp");
    popUp.AddComponent<RectTransform>().Stretch();
    Add(popUp, "Ok", 300, 1200);
    Add(popUp, "Cancel", 600, 1200);
    EXPECT_EQ(Ring().Focused(popUp), nullptr);
    EXPECT_EQ(Move(FocusMove::Next, &popUp), "Ok");
    EXPECT_EQ(Move(FocusMove::Next, &popUp), "Cancel");
    EXPECT_EQ(Move(FocusMove::Next, &popUp), "Ok");
    popUp.SetActive(false);
    EXPECT_EQ(Ring().Focused(popUp), nullptr);
    EXPECT_EQ(Move(FocusMove::Next, &popUp), "none");
}

TEST_F(KeyboardFixture, FocusScrollsItsListToShowTheButtonWhole) {
    GameObject& viewObj = canvas->AddChild("View");
    viewObj.AddComponent<RectTransform>().Place({0, 0}, {0, 200}, {1080, 600}, {0, 0});
    auto& view = viewObj.AddComponent<ScrollView>();
    GameObject& list = viewObj.AddChild("List");
    auto& listRect = list.AddComponent<RectTransform>();
    auto& layout = list.AddComponent<VerticalLayoutGroup>();
    layout.spacing = 50;
    list.AddComponent<ContentSizeFitter>();
    view.content = &listRect;
    for (int i = 0; i < 10; ++i) {
        GameObject& row = list.AddChild("Row" + std::to_string(i));
        row.AddComponent<RectTransform>().sizeDelta = {0, 150};
        Add(row, "Button" + std::to_string(i), 100, 25);
    }
    scene.Begin();
    scene.Frame(1.f / 60);
    auto visible = [&](const std::string& name) {
        UiLayout::Apply(scene);
        const Rect r = Ring().focused()->gameObject().rect()->CanvasRect();
        const Rect v = viewObj.rect()->CanvasRect();
        EXPECT_EQ(Ring().focused()->gameObject().name(), name);
        return r.y >= v.y && r.y + r.h <= v.y + v.h;
    };
    Move(FocusMove::Next);
    EXPECT_TRUE(visible("Button0"));
    EXPECT_EQ(view.scrollPosition, 0);
    for (int i = 1; i <= 7; ++i) Move(FocusMove::Down);
    EXPECT_TRUE(visible("Button7"));
    EXPECT_GT(view.scrollPosition, 0);
    for (int i = 0; i < 7; ++i) Move(FocusMove::Previous);
    EXPECT_TRUE(visible("Button0"));
    EXPECT_LE(view.scrollPosition, 25) << "just enough to show it and its frame";
}

// A key holds a button from its press to its release, as a finger does: the press on the way
// down, the release and the click on the way up; a held key that the window loses clicks nothing.
TEST_F(KeyboardFixture, KeysHoldButtonsLikeAFinger) {
    Button& ok = Add(*canvas, "Ok", 100, 100);
    Button& dim = Add(*canvas, "Dim", 400, 100);
    dim.interactable = false;
    Button& gone = Add(*canvas, "Gone", 700, 100);
    auto& keyboard = scene.System<KeyboardInput>();
    scene.Begin();
    // A listener that presses Ok on Enter and the other two on their digits.
    std::vector<std::string> heard;
    ScopedConnection listener = keyboard.onKey.Subscribe(this, [&](KeyEvent& e) {
        heard.push_back(std::string(e.down ? "down " : "up ") + std::to_string(static_cast<int>(e.chord.key)));
        if (!e.down) return;
        Button* b = e.chord.key == Key::Enter ? &ok : e.chord.key == Key::Digit1 ? &dim : e.chord.key == Key::Digit2 ? &gone : nullptr;
        if (b && keyboard.HoldButton(*b, e.chord.key)) e.target = &b->gameObject();
    });

    EXPECT_EQ(keyboard.Press({Key::Enter}), &ok.gameObject());
    EXPECT_EQ(log, (std::vector<std::string>{"press Ok"}));
    EXPECT_EQ(keyboard.Release({Key::Space}), nullptr);  // another key's release
    EXPECT_EQ(keyboard.Release({Key::Enter}), &ok.gameObject());
    EXPECT_EQ(log, (std::vector<std::string>{"press Ok", "release Ok", "click Ok"}));

    log.clear();
    EXPECT_EQ(keyboard.Press({Key::Digit1}), nullptr);  // dimmed: as under a finger, nothing
    EXPECT_EQ(keyboard.Release({Key::Digit1}), nullptr);
    EXPECT_TRUE(log.empty());

    keyboard.Press({Key::Enter});
    keyboard.Cancel();
    EXPECT_EQ(keyboard.Release({Key::Enter}), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"press Ok", "release Ok"}));

    // Dimmed while held: released, not clicked.
    log.clear();
    keyboard.Press({Key::Enter});
    ok.interactable = false;
    EXPECT_EQ(keyboard.Release({Key::Enter}), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"press Ok", "release Ok"}));

    // Destroyed while held: nothing more reaches it.
    log.clear();
    keyboard.Press({Key::Digit2});
    scene.DestroyImmediate(gone.gameObject());
    EXPECT_EQ(keyboard.Release({Key::Digit2}), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"press Gone"}));
    EXPECT_EQ(heard.size(), 11u);  // every press and release was heard
}

}  // namespace
