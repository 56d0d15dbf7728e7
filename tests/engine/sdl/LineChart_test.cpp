// The line chart: where its points fall, and the draw list's polyline for each series.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/LineChart.h"
#include "engine/Ui.h"
#include "engine/sdl/DrawList.h"

namespace {

using namespace engine;

TEST(LineChart, PointsSpanTheRectangleEachSeriesOnItsOwnRange) {
    const Rect r{100, 200, 400, 100};
    std::vector<Vec2> pts;
    LineChart::Points({5, 10, 15}, r, 0, pts);
    ASSERT_EQ(pts.size(), 3u);
    EXPECT_EQ(pts[0], (Vec2{100, 300}));  // smallest at the bottom, on the left edge
    EXPECT_EQ(pts[1], (Vec2{300, 250}));
    EXPECT_EQ(pts[2], (Vec2{500, 200}));  // largest at the top, on the right edge
    // The same shape at any size: a billion and ten share one chart.
    std::vector<Vec2> big;
    LineChart::Points({5e9f, 10e9f, 15e9f}, r, 0, big);
    EXPECT_EQ(big, pts);

    LineChart::Points({7, 7, 7}, r, 10, pts);  // flat: across the middle, inside the padding
    EXPECT_EQ(pts.front(), (Vec2{110, 250}));
    EXPECT_EQ(pts.back(), (Vec2{490, 250}));

    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    LineChart::Points({0, nan, 10, inf}, r, 0, pts);  // odd values stay inside the rectangle
    ASSERT_EQ(pts.size(), 4u);
    EXPECT_EQ(pts[1].y, 300);
    EXPECT_EQ(pts[3].y, 200);

    LineChart::Points({1}, r, 0, pts);  // one sample is not a line yet
    EXPECT_TRUE(pts.empty());
}

TEST(LineChart, AGivenScalePlacesValuesOnItAndKeepsOthersOnTheEdge) {
    const Rect r{0, 0, 100, 100};
    std::vector<Vec2> pts;
    LineChart::Series s{.values = {0, 0.25f, 1.5f, -1}, .low = 0, .high = 1};
    LineChart::Points(s, r, 0, pts);
    ASSERT_EQ(pts.size(), 4u);
    EXPECT_EQ(pts[0].y, 100);
    EXPECT_EQ(pts[1].y, 75);  // not stretched to the values' own range
    EXPECT_EQ(pts[2].y, 0);
    EXPECT_EQ(pts[3].y, 100);
    s.values = {0.5f, 0.5f};  // flat, at its place on the scale
    LineChart::Points(s, r, 0, pts);
    EXPECT_EQ(pts[0].y, 50);
}

TEST(LineChart, NiceCeilingIsTheNextRoundTop) {
    const std::pair<double, double> rows[] = {
        {1, 1}, {1.01, 1.2}, {1.3, 1.5}, {2.2, 2.5}, {7, 8}, {8.5, 10}, {1000, 1000}, {1001, 1200},
        {12500, 15000}, {0.003, 0.003}, {0.0031, 0.004}, {1e300, 1e300}, {1.7e308, 1.7e308},  // a round top past the largest double: the value itself
    };
    for (auto [largest, top] : rows) EXPECT_DOUBLE_EQ(LineChart::NiceCeiling(largest), top) << largest;
    for (double odd : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(LineChart::NiceCeiling(odd), 1) << odd;
    }
}

TEST(LineChart, DrawListHasOnePolylinePerSeriesWithTwoValues) {
    Scene scene;
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    GameObject& o = canvas.AddChild("Chart");
    o.AddComponent<RectTransform>().Place({0, 0}, {100, 200}, {400, 100}, {0, 0});
    auto& chart = o.AddComponent<LineChart>();
    chart.padding = 0;
    chart.lineWidth = 6;
    chart.series = {{{1, 2, 3}, Color::Rgba8(255, 0, 0), 10}, {{4}, Color::Rgba8(0, 255, 0)}, {{3, 2}, Color::Rgba8(0, 0, 255)}};
    scene.Begin();

    sdl::DrawList list;
    list.Build(scene, sdl::Letterbox::Fit(540, 960));  // half the canvas
    std::vector<const sdl::DrawCmd*> lines;
    for (const sdl::DrawCmd& c : list) {
        if (c.kind == sdl::DrawCmd::Kind::Line) lines.push_back(&c);
    }
    ASSERT_EQ(lines.size(), 2u) << "the one-value series draws nothing";
    EXPECT_EQ(lines[0]->points.size(), 3u);
    EXPECT_EQ(lines[0]->points.front(), (Vec2{50, 150}));
    EXPECT_EQ(lines[0]->points.back(), (Vec2{250, 100}));
    EXPECT_FLOAT_EQ(lines[0]->radius, 5);  // its own width, at the window's scale
    EXPECT_FLOAT_EQ(lines[1]->radius, 3);  // the chart's
    EXPECT_EQ(lines[1]->points.front().y, 100);

    // A hidden chart draws nothing.
    o.SetActive(false);
    list.Build(scene, sdl::Letterbox::Fit(540, 960));
    for (const sdl::DrawCmd& c : list) EXPECT_NE(c.kind, sdl::DrawCmd::Kind::Line);
}

}  // namespace
