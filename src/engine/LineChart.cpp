/*
 * Maps a series of values to evenly spaced points in a rectangle, scaled to the range of its
 * finite values.
 */
#include "engine/LineChart.h"

#include <algorithm>
#include <cmath>

namespace engine {

void LineChart::Points(const std::vector<float>& values, const Rect& rect, float padding, std::vector<Vec2>& out) {
    out.clear();
    if (values.size() < 2) return;
    float lo = INFINITY, hi = -INFINITY;
    for (float v : values) {
        if (!std::isfinite(v)) continue;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    const float left = rect.x + padding, top = rect.y + padding;
    const float w = std::max(0.f, rect.w - 2 * padding), h = std::max(0.f, rect.h - 2 * padding);
    const float span = hi - lo;
    const size_t last = values.size() - 1;
    for (size_t i = 0; i < values.size(); ++i) {
        const float v = values[i];
        float t;  // 0 bottom .. 1 top
        // Equal values give a span of 0, and a series without finite values gives minus infinity;
        // both end up in the middle.
        if (!(span > 0)) {
            t = 0.5f;
        } else if (std::isnan(v)) {
            t = 0;
        } else {
            // The clamp puts infinities, which were left out of the range, on the top or bottom
            // edge.
            t = std::clamp((v - lo) / span, 0.f, 1.f);
        }
        out.push_back({left + w * static_cast<float>(i) / static_cast<float>(last), top + h * (1 - t)});
    }
}

}  // namespace engine
