// LineChart: a screen element that draws one or more series of values as lines across its
// rectangle, oldest on the left. Each series has a scale of its own (given, or its values'
// range), so figures of different sizes (an amount and a count) share one chart; the drawing
// back end draws the lines.
#pragma once

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

class LineChart : public Component {
public:
    struct Series {
        std::vector<float> values{};
        Color color = Color::White();
        float width = 0;  // canvas units; 0 for the chart's lineWidth
        // The values at the bottom and the top edge, so labels beside the chart can name them;
        // NaN for the smallest and the largest value.
        float low = NAN, high = NAN;
    };
    std::vector<Series> series;
    float lineWidth = 6;  // canvas units
    // Empty space kept inside the rectangle, so a thick line at the top or bottom stays whole.
    float padding = 8;

    // The points of `values` in `rect` (y grows downwards): evenly spaced from the left edge to
    // the right, the smallest value at the bottom and the largest at the top; a series that
    // never changes runs across the middle. Not-a-number values count as the smallest. Fewer
    // than two values give no points.
    static void Points(const std::vector<float>& values, const Rect& rect, float padding, std::vector<Vec2>& out);
    // The same on the series' own scale; values beyond it stay on the edge.
    static void Points(const Series& series, const Rect& rect, float padding, std::vector<Vec2>& out);

    // A round top for a scale from zero that holds `largest`: the smallest of 1, 1.2, 1.5, 2,
    // 2.5, 3, 4, 5, 6, 8 and 10 times a power of ten at or above it (`largest` itself where
    // that is past the largest double); 1 for nothing above zero.
    static double NiceCeiling(double largest);
};

}  // namespace engine
