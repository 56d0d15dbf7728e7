/*
 * Maps a series of values to points inside a padded rectangle, and rounds a scale's top up to a
 * neat number. Both Points overloads replace the contents of out and share PointsOn, differing
 * only in where the bounds come from.
 */
#include "engine/LineChart.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

void PointsOn(const std::vector<float>& values, float lo, float hi, const Rect& rect, float padding, std::vector<Vec2>& out) {
    const float left = rect.x + padding, top = rect.y + padding;
    const float w = std::max(0.f, rect.w - 2 * padding), h = std::max(0.f, rect.h - 2 * padding);
    const float span = hi - lo;
    // Needs at least two values, since last is a divisor below; both callers return early
    // otherwise.
    const size_t last = values.size() - 1;
    for (size_t i = 0; i < values.size(); ++i) {
        const float v = values[i];
        float t;  // 0 bottom .. 1 top
        // Also true when no value was finite, as lo and hi then keep their crossed infinities; the
        // line runs through the middle.
        if (!(span > 0)) {
            t = 0.5f;
        } else if (std::isnan(v)) {
            t = 0;
        } else {
            t = std::clamp((v - lo) / span, 0.f, 1.f);
        }
        // Screen y grows downwards, hence 1 - t: t = 0.25 lands three quarters of the way down.
        out.push_back({left + w * static_cast<float>(i) / static_cast<float>(last), top + h * (1 - t)});
    }
}

}  // namespace

void LineChart::Points(const std::vector<float>& values, const Rect& rect, float padding, std::vector<Vec2>& out) {
    out.clear();
    if (values.size() < 2) return;
    float lo = INFINITY, hi = -INFINITY;
    for (float v : values) {
        if (!std::isfinite(v)) continue;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    PointsOn(values, lo, hi, rect, padding, out);
}

void LineChart::Points(const Series& series, const Rect& rect, float padding, std::vector<Vec2>& out) {
    // One non-finite bound discards both, and the range comes from the values.
    if (!std::isfinite(series.low) || !std::isfinite(series.high)) return Points(series.values, rect, padding, out);
    out.clear();
    if (series.values.size() < 2) return;
    PointsOn(series.values, series.low, series.high, rect, padding, out);
}

double LineChart::NiceCeiling(double largest) {
    if (!(largest > 0) || !std::isfinite(largest)) return 1;
    static constexpr double kSteps[] = {1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10};
    double power = std::pow(10.0, std::floor(std::log10(largest)));
    // log10 may land a hair beside an exact power of ten.
    if (power > largest) power /= 10;
    for (double step : kSteps) {
        const double top = step * power;
        // For 230, power is 100 and the step 2.5 gives 250. Near the largest double the product
        // can overflow, so the input itself is returned.
        if (top >= largest) return std::isfinite(top) ? top : largest;
    }
    return largest;
}

}  // namespace engine
