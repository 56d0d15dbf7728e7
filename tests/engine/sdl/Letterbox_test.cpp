#include <gtest/gtest.h>

#include "engine/Pointer.h"
#include "engine/sdl/Letterbox.h"

using engine::Vec2;
using engine::sdl::Letterbox;

namespace {

struct FitCase {
    float w, h;
    float scale;
    Vec2 offset;
};

TEST(Letterbox, FitsTheCanvasIntoAnyWindow) {
    const FitCase cases[] = {
        {540, 960, 0.5f, {0, 0}},       // the default window: exact half size
        {1080, 1920, 1, {0, 0}},        // the screenshot size
        {1920, 1080, 0.5625f, {656, 0}},  // landscape fullscreen: bars left and right
        {540, 1200, 0.5f, {0, 120}},    // taller than portrait: bars above and below
        {1000, 960, 0.5f, {230, 0}},
        {2160, 3840, 2, {0, 0}},        // high-DPI output in pixels
        {135, 240, 0.125f, {0, 0}},     // the minimum window
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const Letterbox lb = Letterbox::Fit(c.w, c.h);
        EXPECT_FLOAT_EQ(lb.scale, c.scale);
        EXPECT_EQ(lb.offset, c.offset);
        // The canvas stays inside the window and touches two of its sides.
        const engine::Rect a = lb.Area();
        EXPECT_GE(a.x, 0);
        EXPECT_GE(a.y, 0);
        EXPECT_LE(a.x + a.w, c.w + 0.01f);
        EXPECT_LE(a.y + a.h, c.h + 0.01f);
        EXPECT_TRUE(std::abs(a.w - c.w) < 1.01f || std::abs(a.h - c.h) < 1.01f);
    }
}

TEST(Letterbox, MapsWindowPointsToCanvasAndBack) {
    struct Case {
        float w, h;
        Vec2 window;
        Vec2 canvas;
        bool inside;
    };
    const Case cases[] = {
        {540, 960, {270, 480}, {540, 960}, true},
        {540, 960, {0, 0}, {0, 0}, true},
        {540, 960, {540, 960}, {1080, 1920}, true},
        {1920, 1080, {656, 0}, {0, 0}, true},            // top-left corner right of the bar
        {1920, 1080, {960, 540}, {540.4445f, 960}, true},  // the offset is whole: centre within a pixel
        {1920, 1080, {100, 540}, {-988.44446f, 960}, false},  // in the left bar
        {540, 1200, {270, 60}, {540, -120}, false},      // in the top bar
        {540, 1200, {270, 1080}, {540, 1920}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.window.x << "," << c.window.y);
        const Letterbox lb = Letterbox::Fit(c.w, c.h);
        const Vec2 p = lb.ToCanvas(c.window);
        EXPECT_NEAR(p.x, c.canvas.x, 0.01f);
        EXPECT_NEAR(p.y, c.canvas.y, 0.01f);
        EXPECT_EQ(lb.InCanvas(c.window), c.inside);
        const Vec2 back = lb.ToWindow(p);
        EXPECT_NEAR(back.x, c.window.x, 0.01f);
        EXPECT_NEAR(back.y, c.window.y, 0.01f);
    }
}

TEST(Letterbox, DegenerateWindowsMapWithoutDividingByZero) {
    for (auto [w, h] : {std::pair{0.f, 0.f}, {0.f, 960.f}, {-5.f, 10.f}}) {
        const Letterbox lb = Letterbox::Fit(w, h);
        EXPECT_GT(lb.scale, 0);
        const Vec2 p = lb.ToCanvas({10, 10});
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
}

// The drag threshold is in canvas units: the same hand movement is a drag in a small window
// sooner than in a big one.
TEST(DragThreshold, AppliesInCanvasUnitsAfterTheLetterbox) {
    struct Case {
        float windowW, windowH;
        Vec2 from, to;  // window points
        bool drag;
    };
    const Case cases[] = {
        {1080, 1920, {500, 500}, {519, 500}, false},  // 19 units
        {1080, 1920, {500, 500}, {520, 500}, false},  // exactly the threshold is still a tap
        {1080, 1920, {500, 500}, {521, 500}, true},
        {1080, 1920, {500, 500}, {515, 515}, true},   // 21.2 diagonally
        {540, 960, {200, 200}, {209, 200}, false},    // 18 canvas units
        {540, 960, {200, 200}, {211, 200}, true},     // 22 canvas units
        {2160, 3840, {400, 400}, {440, 400}, false},  // 20 canvas units on a big screen
        {1920, 1080, {960, 540}, {960, 552}, true},   // 21.3 units in a landscape letterbox
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.windowW << "x" << c.windowH << " " << c.to.x << "," << c.to.y);
        const Letterbox lb = Letterbox::Fit(c.windowW, c.windowH);
        EXPECT_EQ(engine::PointerInput::IsDrag(lb.ToCanvas(c.from), lb.ToCanvas(c.to)), c.drag);
    }
}

}  // namespace
