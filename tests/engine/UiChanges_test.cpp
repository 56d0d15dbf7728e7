// Layout and drawing follow what changed: a group stacks again only when something it reads
// changed, the result is the one laying everything out gives, and a frame where nothing
// changed neither lays out nor walks the canvas to draw.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Tween.h"
#include "engine/Ui.h"
#include "engine/sdl/DrawList.h"

using namespace engine;

namespace {

// A page as the game builds them: a scroll view over a fitted list of rows, each row a small
// fitted list of its own, and a second list beside it that has nothing to do with the first.
struct Page {
    Scene scene;
    GameObject& canvas = scene.CreateObject("Canvas");
    GameObject* view = nullptr;
    GameObject* list = nullptr;
    GameObject* other = nullptr;
    ScrollView* scroll = nullptr;

    GameObject& Element(GameObject& parent, const std::string& name) {
        GameObject& o = parent.AddChild(name);
        o.AddComponent<RectTransform>();
        return o;
    }
    GameObject& Row(GameObject& in, const std::string& name, float h) {
        GameObject& row = Element(in, name);
        row.rect()->sizeDelta = {0, h};
        GameObject& inner = Element(row, "Inner");
        inner.rect()->Place({0, 0}, {0, 0}, {300, 10}, {0, 0});
        auto& g = inner.AddComponent<VerticalLayoutGroup>();
        g.spacing = 2;
        inner.AddComponent<ContentSizeFitter>();
        for (int i = 0; i < 2; ++i) Element(inner, "Line").rect()->sizeDelta = {0, 20.f + 5 * i};
        row.AddComponent<Image>();
        return row;
    }
    Page() {
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        view = &Element(canvas, "View");
        view->rect()->Place({0, 0}, {0, 100}, {600, 800}, {0, 0});
        scroll = &view->AddComponent<ScrollView>();
        list = &Element(*view, "List");
        auto& g = list->AddComponent<VerticalLayoutGroup>();
        g.paddingTop = 10;
        g.spacing = 4;
        list->AddComponent<ContentSizeFitter>();
        scroll->content = list->rect();
        for (int i = 0; i < 12; ++i) Row(*list, "Row" + std::to_string(i), 100);
        other = &Element(canvas, "Other");
        other->rect()->Place({1, 0}, {0, 0}, {300, 10}, {1, 0});
        other->AddComponent<VerticalLayoutGroup>();
        other->AddComponent<ContentSizeFitter>();
        for (int i = 0; i < 3; ++i) Row(*other, "Side" + std::to_string(i), 60);
        scene.Begin();
    }
    UiLayout& layout() { return scene.System<UiLayout>(); }
    // Every group stacks again, as laying everything out did.
    void LayOutEverything() {
        std::function<void(GameObject&)> mark = [&](GameObject& o) {
            if (auto* g = o.GetComponent<VerticalLayoutGroup>()) g->MarkDirty();
            for (auto& c : o.children()) mark(*c);
        };
        mark(canvas);
        LayoutInput::FieldChanged(nullptr);
        UiLayout::Apply(scene);
    }
    // Every element's rectangle, by path, in hierarchy order.
    std::vector<std::pair<std::string, Rect>> Rects() {
        std::vector<std::pair<std::string, Rect>> out;
        std::function<void(GameObject&)> visit = [&](GameObject& o) {
            if (o.rect()) out.emplace_back(o.Path(), o.rect()->CanvasRect());
            for (auto& c : o.children()) visit(*c);
        };
        visit(canvas);
        return out;
    }
};

}  // namespace

TEST(UiChanges, AChangeLaysOutTheGroupsThatReadItAndOnlyThem) {
    Page p;
    UiLayout::Apply(p.scene);
    UiLayout& layout = p.layout();
    struct Case {
        const char* what;
        std::function<void(Page&)> change;
        uint64_t groups;  // stacked again
    };
    const Case cases[] = {
        {"nothing", [](Page&) {}, 0},
        {"the same values written again", [](Page& p) {
             RectTransform& r = *p.list->child(3).rect();
             r.sizeDelta = r.sizeDelta.get();
             r.anchoredPosition.y = float(r.anchoredPosition.y);
             p.list->GetComponent<VerticalLayoutGroup>()->spacing = 4;
         }, 0},
        {"a label's text and a picture's colour", [](Page& p) { p.list->child(3).GetComponent<Image>()->color = Color::Rgba8(1, 2, 3); }, 0},
        {"the scroll position", [](Page& p) { p.scroll->scrollPosition = 150; }, 0},
        {"a row's height", [](Page& p) { p.list->child(3).rect()->sizeDelta.y = 140; }, 1},
        {"a row's scale", [](Page& p) { p.list->child(4).transform.localScale = {1, 0.5f, 1}; }, 1},
        {"a row hidden", [](Page& p) { p.list->child(5).SetActive(false); }, 1},
        {"rows reordered", [](Page& p) { p.list->child(0).SetSiblingIndex(6); }, 1},
        {"the list's spacing", [](Page& p) { p.list->GetComponent<VerticalLayoutGroup>()->spacing = 9; }, 1},
        // The inner list fits its new line, which changes the row's child, not the row: only
        // the inner group stacks (the row's height is its own sizeDelta, not its content's).
        {"a line added inside a row", [](Page& p) { p.Element(*p.list->child(2).FindChild("Inner"), "Line").rect()->sizeDelta = {0, 30}; }, 1},
        {"a row of the other list", [](Page& p) { p.other->child(1).rect()->sizeDelta.y = 80; }, 1},
        {"a row destroyed", [](Page& p) { p.scene.DestroyImmediate(p.list->child(7)); }, 1},
        {"a row moved to the other list", [](Page& p) { p.list->child(1).SetParent(p.other); }, 2},
    };
    for (const Case& c : cases) {
        const uint64_t before = layout.groupsLaidOut();
        c.change(p);
        UiLayout::Apply(p.scene);
        EXPECT_EQ(layout.groupsLaidOut() - before, c.groups) << c.what;
        // Once settled, a run has nothing to look at.
        UiLayout::Apply(p.scene);
        const uint64_t passes = layout.passes();
        UiLayout::Apply(p.scene);
        p.scene.Frame(1 / 60.f);
        EXPECT_EQ(layout.passes(), passes) << c.what << ": nothing changed, yet the layout ran";
    }
}

TEST(UiChanges, LayoutAfterEachChangeIsWhatLayingOutEverythingGives) {
    // The same page twice: one laid out as things change, the other laid out in full each time.
    Page live, full;
    UiLayout::Apply(live.scene);
    full.LayOutEverything();
    const std::function<void(Page&)> changes[] = {
        [](Page& p) { p.list->child(3).rect()->sizeDelta.y = 140; },
        [](Page& p) { p.list->child(2).SetActive(false); },
        [](Page& p) { p.list->child(2).SetActive(true); },
        [](Page& p) { p.list->child(0).SetSiblingIndex(9); },
        [](Page& p) { p.list->child(5).transform.localScale = {1, 0.5f, 1}; },
        [](Page& p) { p.list->GetComponent<VerticalLayoutGroup>()->paddingTop = 40; },
        [](Page& p) { p.list->GetComponent<VerticalLayoutGroup>()->controlChildWidth = false; },
        [](Page& p) { p.Row(*p.list, "Added", 75); },
        [](Page& p) { p.scene.DestroyImmediate(p.list->child(4)); },
        [](Page& p) { p.list->child(6).FindChild("Inner")->child(0).rect()->sizeDelta.y = 70; },
        [](Page& p) { p.scroll->ScrollBy(500); },
        [](Page& p) { p.view->rect()->sizeDelta.y = 300; },  // the view shrinks: more to scroll
        [](Page& p) { p.list->rect()->anchorMax = {1, 1}; },   // the list stretched: the fitter's box
        [](Page& p) { p.scroll->scrollPosition = 100000; },
        [](Page& p) { p.list->child(1).SetParent(p.other); },
        [](Page& p) { p.other->child(0).rect()->anchoredPosition.y = 999; },  // the group puts it back
        [](Page& p) { p.canvas.transform.localScale = {0.5f, 0.5f, 1}; },
    };
    int step = 0;
    for (const auto& change : changes) {
        ++step;
        change(live);
        change(full);
        // Two frames each, as the game runs them: a step's write may feed one before it.
        for (int frame = 0; frame < 2; ++frame) {
            UiLayout::Apply(live.scene);
            full.LayOutEverything();
            const auto a = live.Rects(), b = full.Rects();
            ASSERT_EQ(a.size(), b.size()) << "change " << step;
            for (size_t i = 0; i < a.size(); ++i) {
                EXPECT_EQ(a[i].first, b[i].first) << "change " << step;
                EXPECT_EQ(a[i].second, b[i].second) << "change " << step << ", frame " << frame << ": " << a[i].first;
            }
            EXPECT_FLOAT_EQ(live.scroll->scrollPosition, full.scroll->scrollPosition) << "change " << step;
        }
    }
}

TEST(UiChanges, AnUnchangedFrameKeepsTheCanvasAndAnyChangeToWhatIsDrawnRebuildsIt) {
    Page p;
    auto& tweens = p.scene.System<TweenRunner>();
    GameObject& row = p.list->child(1);
    auto& label = row.AddComponent<Text>();
    label.text = "12";
    auto& group = row.AddComponent<CanvasGroup>();
    sdl::DrawList list;
    const auto box = sdl::Letterbox::Fit(540, 960);
    auto frame = [&] {
        p.scene.Frame(1 / 60.f);
        UiLayout::Apply(p.scene);
        list.Build(p.scene, box);
    };
    frame();
    frame();
    ASSERT_TRUE(list.canvasKept());
    ASSERT_FALSE(list.changed());

    struct Case {
        const char* what;
        std::function<void()> change;
        bool drawn;  // draws something else
    };
    Image& picture = *row.GetComponent<Image>();
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"the same text again", [&] { label.text = std::string("12"); }, false},
        {"the same colour again", [&] { picture.color = Color::White(); }, false},
        {"a text", [&] { label.text = "13"; }, true},
        {"a text grown in place", [&] { label.text += "0"; }, true},
        {"a colour's channel", [&] { picture.color.a = 0.5f; }, true},
        {"a sprite", [&] { picture.sprite = "coin"; }, true},
        {"a fill", [&] { picture.filled = true, picture.fillAmount = 0.25f; }, true},
        {"a group's opacity", [&] { group.alpha = 0.5f; }, true},
        {"a position", [&] { p.other->rect()->anchoredPosition.x = -30; }, true},
        {"a position the list's group puts back", [&] { row.rect()->anchoredPosition.x = 30; }, false},
        {"a scale", [&] { row.transform.localScale = {0.9f, 1, 1}; }, true},
        {"a row hidden", [&] { p.list->child(0).SetActive(false); }, true},
        {"the picture turned off", [&] { picture.SetEnabled(false); }, true},
        {"the list scrolled", [&] { p.scroll->ScrollBy(40); }, true},
        // A world object's scale is no business of the canvas.
        {"a world object's scale", [&] { p.scene.CreateObject("Bee"), frame(), p.scene.roots().back()->transform.localScale = {2, 2, 1}; }, false},
    };
    for (const Case& c : cases) {
        c.change();
        frame();
        EXPECT_EQ(list.changed(), c.drawn) << c.what;
        frame();
        EXPECT_TRUE(list.canvasKept()) << c.what << ": the next frame changed nothing";
        EXPECT_FALSE(list.changed()) << c.what;
    }

    // Something that moves keeps being drawn while it moves, and not after.
    tweens.ScaleTo(row, 1.2f, 0.25f);
    for (int i = 0; i < 10; ++i) {
        frame();
        EXPECT_TRUE(list.changed()) << "tween frame " << i;
    }
    for (int i = 0; i < 20; ++i) frame();
    frame();
    EXPECT_FALSE(list.changed());
}

TEST(UiChanges, AKeptCanvasDrawsExactlyWhatBuildingItAgainDraws) {
    // The list built with its kept canvas against one built from nothing, after each change.
    Page p;
    GameObject& row = p.list->child(2);
    auto& label = row.AddComponent<Text>();
    label.text = "a";
    sdl::DrawList kept;
    const auto box = sdl::Letterbox::Fit(1080, 1920);
    const std::function<void()> changes[] = {
        [] {},
        [&] { label.text = "b"; },
        [&] { p.scroll->ScrollBy(130); },
        [&] { p.list->child(3).rect()->sizeDelta.y = 300; },
        [&] { p.list->child(0).SetSiblingIndex(4); },
        [&] { row.transform.localScale = {0.5f, 0.5f, 1}; },
        [&] { p.canvas.transform.localScale = {0.9f, 0.9f, 1}; },
    };
    for (const auto& change : changes) {
        change();
        p.scene.Frame(1 / 60.f);
        UiLayout::Apply(p.scene);
        kept.Build(p.scene, box);
        sdl::DrawList fresh;
        fresh.Build(p.scene, box);
        EXPECT_TRUE(kept.SameAs(fresh));
        ASSERT_GE(kept.size(), 8u);
    }
}
