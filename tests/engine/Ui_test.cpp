// Screen-element layout: anchors, stacking with a fitted height, scrolling and its clipping.
#include <gtest/gtest.h>

#include "engine/Pointer.h"
#include "engine/Ui.h"

using namespace engine;

namespace {

// The canvas measures 1080 by 1920, which the expected rectangles rely on: its centre is
// (540,960).
struct UiFixture : ::testing::Test {
    Scene scene;
    GameObject& canvas = scene.CreateObject("Canvas");
    UiFixture() {
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
    }
    // No Image is added here, so a bare element does not catch taps; tests add one where they need
    // it.
    GameObject& Element(GameObject& parent, const char* name) {
        auto& o = parent.AddChild(name);
        o.AddComponent<RectTransform>();
        return o;
    }
};

}  // namespace

TEST_F(UiFixture, AnchorsPivotsAndStretchPlaceRectangles) {
    auto& panel = Element(canvas, "Panel");
    panel.rect()->Place({0.5f, 0.5f}, {0, 0}, {400, 200});
    auto& child = Element(panel, "Child");
    struct Case {
        const char* what;
        void (*setup)(RectTransform&);
        Rect expected;
    };
    // The panel covers x 340..740 and y 860..1060. A centred child of 100 by 50 thus starts at 540
    // - 50 = 490 and 960 - 25 = 935. Stretch takes left, top, right and bottom margins, leaving
    // 400 - 10 - 30 = 360 by 200 - 20 - 40 = 140.
    const Case cases[] = {
        {"centred", [](RectTransform& r) { r.Place({0.5f, 0.5f}, {0, 0}, {100, 50}); }, {490, 935, 100, 50}},
        {"top-left corner, offset", [](RectTransform& r) { r.Place({0, 0}, {10, 20}, {100, 50}, {0, 0}); }, {350, 880, 100, 50}},
        {"bottom-right pivot", [](RectTransform& r) { r.Place({1, 1}, {0, 0}, {100, 50}, {1, 1}); }, {640, 1010, 100, 50}},
        {"stretched with margins", [](RectTransform& r) { r.Stretch(10, 20, 30, 40); }, {350, 880, 360, 140}},
    };
    scene.Begin();
    for (const Case& c : cases) {
        c.setup(*child.rect());
        EXPECT_EQ(child.rect()->CanvasRect(), c.expected) << c.what;
    }
    // Half of 400 by 200 around (540,960) is 200 by 100 starting at (440,910), and the child
    // without margins fills it.
    panel.transform.localScale = {0.5f, 0.5f, 1};  // around the panel's centre
    child.rect()->Stretch();
    EXPECT_EQ(child.rect()->CanvasRect(), (Rect{440, 910, 200, 100}));
}

TEST_F(UiFixture, VerticalLayoutStacksActiveChildrenAndTheFitterTakesTheirHeight) {
    auto& list = Element(canvas, "List");
    // The height of 10 is a placeholder that the fitter replaces with 189.
    list.rect()->Place({0, 0}, {0, 0}, {500, 10}, {0, 0});
    auto& layout = list.AddComponent<VerticalLayoutGroup>();
    layout.paddingTop = 10;
    layout.paddingBottom = 5;
    layout.spacing = 4;
    list.AddComponent<ContentSizeFitter>();
    // A width of 0 is enough, as the group gives its rows the list's full width of 500.
    for (float h : {100.f, 50.f, 70.f}) Element(list, "Row").rect()->sizeDelta = {0, h};
    list.child(1).SetActive(false);
    scene.Begin();
    UiLayout::Apply(scene);
    EXPECT_EQ(list.child(0).rect()->CanvasRect(), (Rect{0, 10, 500, 100}));
    // The hidden row takes neither height nor spacing: 10 + 100 + 4 = 114.
    EXPECT_EQ(list.child(2).rect()->CanvasRect(), (Rect{0, 114, 500, 70}));
    EXPECT_FLOAT_EQ(list.rect()->Size().y, 10 + 100 + 4 + 70 + 5);
}

TEST_F(UiFixture, ScrollViewClampsAndClipsTaps) {
    auto& view = Element(canvas, "View");
    view.rect()->Place({0, 0}, {0, 0}, {500, 300}, {0, 0});
    auto& scroll = view.AddComponent<ScrollView>();
    auto& content = Element(view, "Content");
    content.AddComponent<VerticalLayoutGroup>();
    content.AddComponent<ContentSizeFitter>();
    // The view scrolls the element it is given here; being its child is not the whole link.
    scroll.content = content.rect();
    int clicks = 0;
    for (int i = 0; i < 10; ++i) {
        auto& row = Element(content, "Row");
        row.rect()->sizeDelta = {0, 100};
        row.AddComponent<Image>();
        auto& button = row.AddComponent<Button>();
        button.Hold(button.onClick.Subscribe(this, [&clicks] { ++clicks; }));
    }
    scene.Begin();
    UiLayout::Apply(scene);
    // Ten rows of 100 make 1000, less the 300 the view shows.
    EXPECT_FLOAT_EQ(scroll.MaxScroll(), 700);
    scroll.ScrollBy(5000);
    EXPECT_FLOAT_EQ(scroll.scrollPosition, 700);
    // The last row sits at 900 in the content, and 900 - 700 = 200 puts its lower edge exactly on
    // the view's. The scroll shows in the rectangle without another layout run.
    EXPECT_EQ(content.child(9).rect()->CanvasRect().y, 200);
    scroll.ScrollBy(-10000);
    EXPECT_FLOAT_EQ(scroll.scrollPosition, 0);

    auto& pointer = scene.System<PointerInput>();
    pointer.Press({50, 350});  // row 3 lies here, but outside the view
    EXPECT_EQ(pointer.Release({50, 350}), nullptr);
    pointer.Press({50, 150});
    // The finger moves up by 100, so the content follows and the position grows by 100.
    pointer.Move({50, 50});  // a drag scrolls by the finger's travel and clicks nothing
    pointer.Release({50, 50});
    EXPECT_FLOAT_EQ(scroll.scrollPosition, 100);
    EXPECT_EQ(clicks, 0);
    pointer.Wheel({50, 50}, 1);
    EXPECT_FLOAT_EQ(scroll.scrollPosition, 100 + scroll.wheelStep);
}

// A list inside a page: the page's backdrop catches taps, the list's rows do, a section header
// between them does not. The wheel and a drag scroll the list wherever the pointer is over it,
// and not where a popup drawn later covers it.
TEST_F(UiFixture, WheelAndDragScrollTheListUnderThePointer) {
    auto& page = Element(canvas, "Page");
    page.rect()->Place({0, 0}, {0, 0}, {600, 800}, {0, 0});
    page.AddComponent<Image>();
    auto& view = Element(page, "View");
    view.rect()->Place({0, 0}, {0, 100}, {500, 300}, {0, 0});
    auto& scroll = view.AddComponent<ScrollView>();
    auto& content = Element(view, "Content");
    content.AddComponent<VerticalLayoutGroup>();
    content.AddComponent<ContentSizeFitter>();
    scroll.content = content.rect();
    for (int i = 0; i < 10; ++i) {
        auto& row = Element(content, i % 3 == 0 ? "Header" : "Row");
        row.rect()->sizeDelta = {0, 100};
        // Rows 0, 3, 6 and 9 become headers that let the pointer through, so what it meets there
        // is the page's backdrop and not a part of the list.
        row.AddComponent<Image>().raycastTarget = i % 3 != 0;
    }
    auto& popup = Element(canvas, "Popup");
    // It covers y 300..400, the lowest third of the view at 100..400, and lies above the list
    // because it joins the canvas after the page.
    popup.rect()->Place({0, 0}, {0, 300}, {600, 100}, {0, 0});
    popup.AddComponent<Image>();
    scene.Begin();
    UiLayout::Apply(scene);
    auto& pointer = scene.System<PointerInput>();

    // The hit lands on the backdrop behind the header, outside the scroll view's own children, and
    // the list must scroll all the same.
    pointer.Wheel({50, 150}, 1);  // over the first header
    EXPECT_FLOAT_EQ(scroll.scrollPosition, scroll.wheelStep);
    // Far more than the list can scroll, so clamping brings it back to 0 before the next check.
    scroll.ScrollBy(-10000);
    pointer.Press({50, 150});
    pointer.Move({50, 100});
    pointer.Release({50, 100});
    EXPECT_FLOAT_EQ(scroll.scrollPosition, 50);
    scroll.ScrollBy(-10000);

    pointer.Wheel({50, 350}, 1);  // the popup covers the list here
    // The view ends at y 400, while the page reaches down to 800.
    pointer.Wheel({50, 500}, 1);  // the page, outside the list
    EXPECT_FLOAT_EQ(scroll.scrollPosition, 0);
    popup.SetActive(false);
    // The same point as before now reaches the list, so it was the popup that held the wheel back.
    pointer.Wheel({50, 350}, 1);
    EXPECT_FLOAT_EQ(scroll.scrollPosition, scroll.wheelStep);
}

TEST_F(UiFixture, SliderDrivesItsFillAndClamps) {
    auto& bar = Element(canvas, "Bar");
    auto& fill = Element(bar, "Fill").AddComponent<Image>();
    auto& slider = bar.AddComponent<Slider>();
    // The slider shows its value through this image's fillAmount, which SetValue updates at once,
    // with no frame or layout run in between.
    slider.fill = &fill;
    slider.minValue = 10;
    slider.maxValue = 20;
    struct Case {
        float value, normalized;
    };
    // 15 gives (15 - 10) / (20 - 10) = 0.5, while 25 and 0 lie outside the range and end at 1 and
    // 0.
    for (Case c : {Case{15, 0.5f}, Case{25, 1}, Case{0, 0}}) {
        slider.SetValue(c.value);
        EXPECT_FLOAT_EQ(fill.fillAmount, c.normalized) << c.value;
    }
    slider.maxValue = slider.minValue;
    slider.SetValue(10);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0) << "an empty range never divides by zero";
}
