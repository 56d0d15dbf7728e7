// What changed on screen between two frames, as a few rectangles of whole pixels: the software
// renderer redraws and presents only those. Each frame's commands are seen as items (which
// thing drew, a hash of how, the pixels it may touch); an item that moved, appeared,
// disappeared, changed or changed places in the drawing order damages where it was and where
// it is. Items the software renderer cannot draw in part with the same pixels as whole (scaled
// or turned pictures, lines) are drawn whole: a region that touches one grows to hold it.
// Nothing here touches SDL.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/sdl/DrawList.h"

namespace engine::sdl {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    int64_t area() const { return empty() ? 0 : int64_t(w) * h; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};
PixelRect Intersect(const PixelRect& a, const PixelRect& b);
PixelRect Union(const PixelRect& a, const PixelRect& b);  // the box around both
bool Overlaps(const PixelRect& a, const PixelRect& b);
bool Contains(const PixelRect& outer, const PixelRect& inner);

struct DamageItem {
    uint64_t key = 0;      // which thing drew it (DrawCmd::key)
    uint64_t content = 0;  // how (HashCommand)
    PixelRect bounds;      // every pixel it may touch
    bool whole = false;    // drawn in part, it would not match itself drawn whole
    // A pie fill (a gauge) whose fill alone changed damages only the slice it swept: `pie` is
    // the rectangle the pie fills, and `form` the content less the fill (0: not such a pie).
    uint64_t form = 0;
    PixelRect pie;
    float fill = 0;
    int fillOrigin = 0;  // where the sweep starts: 0 top, 1 right, 2 bottom, 3 left
};

// A hash of everything a command draws with; without its fill amount when `withFill` is false.
uint64_t HashCommand(const DrawCmd& c, bool withFill = true);

// Every pixel of the rectangle `pie` whose cover changes when a clockwise pie from `origin`
// (0 top, 1 right, 2 bottom, 3 left) goes from filling `from` of it to filling `to`, a pixel
// being covered when its middle is: the box round the centre and the rim between the two.
PixelRect PieSweep(const PixelRect& pie, int origin, float from, float to);

class Damage {
public:
    // At most this many regions; more are merged, the closest first.
    static constexpr size_t kMaxRects = 12;

    void Clear() { rects_.clear(); }
    // Adds `r`, merged with every region it overlaps.
    void Add(const PixelRect& r);
    // The regions where `after` draws other pixels than `before` (each in drawing order).
    void Compare(const std::vector<DamageItem>& before, const std::vector<DamageItem>& after);
    // Grows the regions until each item of `after` drawn whole that touches one lies inside it.
    void HoldWhole(const std::vector<DamageItem>& after);

    const std::vector<PixelRect>& rects() const { return rects_; }
    int64_t area() const;

private:
    void Merge();
    std::vector<PixelRect> rects_;
    std::vector<std::pair<uint64_t, uint32_t>> index_;  // before's keys, sorted, with positions
    std::vector<uint8_t> matched_;
};

}  // namespace engine::sdl
