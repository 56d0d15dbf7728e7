/*
 * Turns a run's report into one PNG chart, with time running across and amounts going up on a
 * logarithmic scale. WritePlot first finds the range of the samples, which fixes the two mappings
 * from time and value to pixels that all later drawing goes through. It then paints onto an
 * in-memory canvas from back to front, so what is drawn later covers what came before: time away,
 * grid, axes, purchases, curves. The file is written only once the canvas is complete.
 */
#include "sim/Plot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/PngWriter.h"

namespace sim {

namespace {

constexpr int kWidth = 1400;
constexpr int kHeight = 700;
constexpr int kLeft = 40, kRight = 20, kTop = 20, kBottom = 60;

constexpr uint32_t kBackground = 0xFFFFFDF6;
constexpr uint32_t kAway = 0xFFE3EEF8;
constexpr uint32_t kGrid = 0xFFE6E1D3;
constexpr uint32_t kAxis = 0xFF8A8270;
constexpr uint32_t kMoney = 0xFFE0A000;
constexpr uint32_t kIncome = 0xFF2E9E3E;
constexpr uint32_t kBees = 0xFF6B4A2B;
constexpr uint32_t kCap = 0xFFB0A898;
constexpr uint32_t kProduct = 0xFFD03A2F;
constexpr uint32_t kPrestige = 0xFF7A3FC0;

// Any kind not named here gets the prestige colour, just as the marker rows below the plot put it
// in the last row.
uint32_t KindColour(const std::string& kind) {
    if (kind == "generator") return 0xFF4A6FA5;
    if (kind == "pump") return 0xFF2FA3B5;
    if (kind == "stock") return 0xFF8C5A2B;
    if (kind == "product") return kProduct;
    return kPrestige;
}

class Canvas {
public:
    Canvas() : pixels_(static_cast<size_t>(kWidth) * kHeight, kBackground) {}
    void Put(int x, int y, uint32_t c) {
        if (x >= 0 && y >= 0 && x < kWidth && y < kHeight) pixels_[static_cast<size_t>(y) * kWidth + x] = c;
    }
    // Both corners are included, so x0 equal to x1 gives a line one pixel wide.
    void Fill(int x0, int y0, int x1, int y1, uint32_t c) {
        for (int y = std::max(0, y0); y <= std::min(kHeight - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(kWidth - 1, x1); ++x) Put(x, y, c);
    }
    // A line two pixels thick, so it reads at a glance.
    void Line(int x0, int y0, int x1, int y1, uint32_t c, bool dashed = false) {
        // Bresenham's line in whole numbers; dy is kept negative so that one error term serves
        // both directions. From (0,0) to (4,2) it visits (1,1), (2,1), (3,2), (4,2).
        const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        int err = dx + dy, step = 0;
        while (true) {
            if (!dashed || (step / 6) % 2 == 0) {
                Put(x0, y0, c);
                Put(x0, y0 + 1, c);
            }
            ++step;
            // Tested after drawing, so the end point is included and a line of no length still
            // leaves a mark.
            if (x0 == x1 && y0 == y1) break;
            // Taken before either step, since both tests must see the same error.
            const int e2 = 2 * err;
            if (e2 >= dy) err += dy, x0 += sx;
            if (e2 <= dx) err += dx, y0 += sy;
        }
    }
    const std::vector<uint32_t>& pixels() const { return pixels_; }

private:
    std::vector<uint32_t> pixels_;
};

}  // namespace

bool WritePlot(const Report& r, const std::string& path, std::string& error) {
    Canvas canvas;
    // At least one second, so a run of no length doesn't divide by zero.
    const double span = std::max(1.0, r.hours * 3600);
    const int plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
    auto X = [&](double t) { return kLeft + static_cast<int>(std::lround(std::clamp(t / span, 0.0, 1.0) * plotW)); };

    double lo = INFINITY, hi = -INFINITY;
    for (const Sample& s : r.samples) {
        for (double v : {s.money, s.moneyPerSecond, s.bees, s.beeCap}) {
            if (v > 0 && std::isfinite(v)) lo = std::min(lo, v), hi = std::max(hi, v);
        }
    }
    // With no positive finite value lo stays above hi, and one decade from 1 to 10 stands in.
    if (!(lo <= hi)) lo = 1, hi = 10;
    // Whole decades: 35 to 12000 gives 1 to 5. If every value is 100, d1 becomes 3 rather than 2,
    // which keeps the divisor in Y above zero.
    const double d0 = std::floor(std::log10(lo)), d1 = std::max(d0 + 1, std::ceil(std::log10(hi)));
    auto Y = [&](double v) {
        // Zero, negatives and NaN have no place on a logarithmic scale, so they lie on the bottom
        // axis.
        if (!(v > 0)) return kTop + plotH;
        const double f = (std::log10(v) - d0) / (d1 - d0);
        return kTop + plotH - static_cast<int>(std::lround(std::clamp(f, 0.0, 1.0) * plotH));
    };

    // Time away: between a sample taken on leaving and the one on coming back.
    for (size_t i = 1; i < r.samples.size(); ++i) {
        // A sample's flag colours the stretch leading up to it.
        if (!r.samples[i].online) canvas.Fill(X(r.samples[i - 1].t), kTop, X(r.samples[i].t), kTop + plotH, kAway);
    }
    for (double d = d0; d <= d1; ++d) canvas.Fill(kLeft, Y(std::pow(10.0, d)), kLeft + plotW, Y(std::pow(10.0, d)), kGrid);
    const double hourStep = r.hours > 48 ? 24 : r.hours > 12 ? 6 : 1;
    for (double h = 0; h <= r.hours; h += hourStep) canvas.Fill(X(h * 3600), kTop, X(h * 3600), kTop + plotH, kGrid);
    canvas.Fill(kLeft, kTop + plotH, kLeft + plotW, kTop + plotH + 1, kAxis);
    canvas.Fill(kLeft - 1, kTop, kLeft, kTop + plotH, kAxis);

    for (const Purchase& p : r.purchases) {
        const int x = X(p.t);
        if (p.kind == "product" || p.kind == "prestige") {
            canvas.Fill(x, kTop, x + 1, kTop + plotH, KindColour(p.kind));
        }
        // Rows are 12 pixels apart and each mark is 10 tall; the last spans 684 to 693, just
        // inside the 700 pixel image, so another row needs a larger kBottom.
        const int row = p.kind == "generator" ? 0 : p.kind == "pump" ? 1 : p.kind == "stock" ? 2 : 3;
        canvas.Fill(x, kTop + plotH + 8 + row * 12, x, kTop + plotH + 17 + row * 12, KindColour(p.kind));
    }

    struct Series {
        double Sample::*field;
        uint32_t colour;
        bool dashed;
    };
    // Money comes last so that it stays visible where curves cross.
    for (const Series& series : {Series{&Sample::beeCap, kCap, true}, Series{&Sample::bees, kBees, false},
                                 Series{&Sample::moneyPerSecond, kIncome, false}, Series{&Sample::money, kMoney, false}}) {
        for (size_t i = 1; i < r.samples.size(); ++i) {
            const Sample& a = r.samples[i - 1];
            const Sample& b = r.samples[i];
            canvas.Line(X(a.t), Y(a.*series.field), X(b.t), Y(b.*series.field), series.colour, series.dashed);
        }
    }
    std::string err;
    if (!engine::WritePng(path, canvas.pixels().data(), kWidth, kHeight, kWidth * 4, &err)) {
        error = "cannot write the plot " + path + ": " + err;
        return false;
    }
    return true;
}

}  // namespace sim
