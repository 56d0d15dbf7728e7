// LineChart: a screen element that draws one or more series of values as lines across its
// rectangle, oldest on the left. Each series is scaled to its own range, so figures of different
// sizes (an amount and a count) share one chart; the drawing back end draws the lines.
#pragma once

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
};

}  // namespace engine
