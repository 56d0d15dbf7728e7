/*
 * Works out which screen rectangles differ between two frames' lists of items. Compare pairs the
 * items by key and passes the pixels of those that differ to Add, which merges them into a small
 * set of regions that do not overlap. HoldWhole then widens those regions around items that must
 * be drawn in one piece, so it has to run after Compare and on the same new list. Regions pile up
 * until Clear is called, since Compare does not empty them itself.
 */
#include "engine/sdl/Damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::sdl {

// The right and bottom edges are exclusive, so rectangles that only touch, such as x 0 to 10 and x
// 10 to 20, share nothing and give an empty result.
PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

// Empty inputs are skipped, otherwise a default rectangle at 0,0 would stretch the box to the
// corner of the screen.
PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Overlaps(const PixelRect& a, const PixelRect& b) { return !Intersect(a, b).empty(); }

// An empty inner rectangle counts as contained wherever it lies.
bool Contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.empty() || (outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
                             outer.y + outer.h >= inner.y + inner.h);
}

namespace {

// The result depends on the order in which values are fed in.
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    // Four bytes a step: every frame hashes every command of the world.
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        size_t i = 0;
        for (uint32_t w; i + 4 <= n; i += 4) {
            // Copying through memcpy lets the bytes start at any alignment.
            std::memcpy(&w, b + i, 4);
            h = (h ^ w) * 1099511628211ull;
        }
        // The last one to three bytes, when the length is not a multiple of four.
        for (; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void Value(const T& v) {
        // Hashes the raw bytes, so it suits plain values without padding. Zero and negative zero
        // hash differently, which costs at most a needless redraw.
        Bytes(&v, sizeof v);
    }
};

}  // namespace

// Fields are fed in one by one because the struct holds a string and a vector, whose raw bytes are
// pointers and not contents. The key is left out: it says which thing drew, not how. Without the
// fill, -1 stands in its place, outside the 0 to 1 range of real fills.
uint64_t HashCommand(const DrawCmd& c, bool withFill) {
    Hasher k;
    k.Value(c.kind);
    for (float v : {c.dest.x, c.dest.y, c.dest.w, c.dest.h, c.clip.x, c.clip.y, c.clip.w, c.clip.h, c.color.r, c.color.g,
                    c.color.b, c.color.a, c.radius, withFill ? c.fillAmount : -1.f, c.angle, c.labelScale.x, c.labelScale.y})
        k.Value(v);
    k.Value(c.filled);
    k.Value(c.fillMethod);
    k.Value(c.fillOrigin);
    k.Value(c.preserveAspect);
    k.Value(c.flipX);
    k.Value(c.fontPx);
    k.Value(c.wrapPx);
    k.Value(c.bold);
    k.Value(c.align);
    // The lengths go in before the contents, so the end of the name cannot be confused with the
    // start of the points.
    k.Value(c.name.size());
    k.Bytes(c.name.data(), c.name.size());
    k.Value(c.points.size());
    if (!c.points.empty()) k.Bytes(c.points.data(), c.points.size() * sizeof(Vec2));
    return k.h;
}

// Takes the centre, the rim points at both ends of the sweep and the corners between them, then
// boxes them. For a 100 by 100 pie at 0,0 going from 0 to 0.25 from the top, the points are
// (50,50), (50,0), (100,50) and the corner (100,0). With the rounding margin, clipped to the pie,
// that gives x 49 to 100 and y 0 to 51.
PixelRect PieSweep(const PixelRect& pie, int origin, float from, float to) {
    if (pie.empty()) return {};
    const double lo = std::clamp(static_cast<double>(std::min(from, to)), 0.0, 1.0);
    const double hi = std::clamp(static_cast<double>(std::max(from, to)), 0.0, 1.0);
    if (!(hi > lo)) return {};
    const double hw = pie.w / 2.0, hh = pie.h / 2.0, cx = pie.x + hw, cy = pie.y + hh;
    // With y growing downwards, increasing angles run clockwise. Angle 0 points right, so the top
    // is a quarter turn back, and each step of origin adds a quarter turn.
    const double pi = 3.14159265358979323846, start = -pi / 2 + (origin & 3) * (pi / 2);
    double x0 = cx, y0 = cy, x1 = cx, y1 = cy;
    auto take = [&](double a) {
        const double dx = std::cos(a), dy = std::sin(a);
        // The distance along the ray to the nearest side of the rectangle. A ray almost parallel
        // to a side would divide by nearly zero, so that side is put out of reach.
        const double t = std::min(std::abs(dx) > 1e-9 ? hw / std::abs(dx) : 1e30, std::abs(dy) > 1e-9 ? hh / std::abs(dy) : 1e30);
        x0 = std::min(x0, cx + dx * t), x1 = std::max(x1, cx + dx * t);
        y0 = std::min(y0, cy + dy * t), y1 = std::max(y1, cy + dy * t);
    };
    const double a0 = start + lo * 2 * pi, a1 = start + hi * 2 * pi;
    take(a0);
    take(a1);
    // The corners the sweep passes.
    for (double corner : {std::atan2(-hh, hw), std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw)}) {
        // The corner angles lie between -pi and pi while a sweep can end as late as 3 pi, so each
        // corner is tried on several turns. The two ends are already taken, hence the strict
        // comparison.
        for (int k = -1; k <= 2; ++k) {
            const double a = corner + k * 2 * pi;
            if (a > a0 && a < a1) take(a);
        }
    }
    // A pixel whose middle lies in the slice; a pixel more each way for rounding.
    const PixelRect box{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
                        static_cast<int>(std::ceil(x1)) - static_cast<int>(std::floor(x0)) + 2,
                        static_cast<int>(std::ceil(y1)) - static_cast<int>(std::floor(y0)) + 2};
    return Intersect(box, pie);
}

// The regions never overlap after Add or HoldWhole, so the plain sum counts no pixel twice.
int64_t Damage::area() const {
    int64_t a = 0;
    for (const PixelRect& r : rects_) a += r.area();
    return a;
}

void Damage::Add(const PixelRect& r) {
    if (r.empty()) return;
    rects_.push_back(r);
    Merge();
}

void Damage::Merge() {
    // Overlapping regions become one (drawn twice, the overlap would cost twice); then, while
    // there are too many, the pair whose union adds least.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects_.size() && !merged; ++i) {
            for (size_t j = i + 1; j < rects_.size(); ++j) {
                if (!Overlaps(rects_[i], rects_[j])) continue;
                // The larger box may now overlap regions that were already checked, so the search
                // starts over. Each merge removes one region, so the loop ends.
                rects_[i] = Union(rects_[i], rects_[j]);
                rects_.erase(rects_.begin() + static_cast<long>(j));
                merged = true;
                break;
            }
        }
        if (!merged && rects_.size() > kMaxRects) {
            size_t bi = 0, bj = 1;
            int64_t best = INT64_MAX;
            for (size_t i = 0; i < rects_.size(); ++i) {
                for (size_t j = i + 1; j < rects_.size(); ++j) {
                    // The pixels that would be redrawn for nothing. Two 10 by 10 squares side by
                    // side with a gap of 10 have a 30 by 10 box, so joining them adds 100.
                    const int64_t grow = Union(rects_[i], rects_[j]).area() - rects_[i].area() - rects_[j].area();
                    if (grow < best) best = grow, bi = i, bj = j;
                }
            }
            rects_[bi] = Union(rects_[bi], rects_[bj]);
            rects_.erase(rects_.begin() + static_cast<long>(bj));
            // The joined box may cover a third region, so overlaps are looked for again.
            merged = true;
        }
    }
}

// Reordering example: from A, B, C to C, A, B. C is found at position 2 and kept; A and B are then
// found at 0 and 1, before it, so both are damaged.
void Damage::Compare(const std::vector<DamageItem>& before, const std::vector<DamageItem>& after) {
    // Most frames draw the same things in the same order: an item is looked for where it was
    // first, and the index of keys is built only when one is not there.
    index_.clear();
    bool indexed = false;
    matched_.assign(before.size(), 0);
    // An item kept in place keeps its pixels only if no other kept item crossed it in the
    // drawing order: every item found before one already passed is damaged.
    int64_t last = -1;
    for (size_t n = 0; n < after.size(); ++n) {
        const DamageItem& item = after[n];
        int64_t found = -1;
        if (n < before.size() && before[n].key == item.key && !matched_[n]) {
            found = static_cast<int64_t>(n);
        } else {
            if (!indexed) {
                for (size_t i = 0; i < before.size(); ++i) index_.emplace_back(before[i].key, static_cast<uint32_t>(i));
                std::sort(index_.begin(), index_.end());
                indexed = true;
            }
            // Position 0 is the lowest possible, so the search lands on the first entry with this
            // key.
            auto it = std::lower_bound(index_.begin(), index_.end(), std::pair<uint64_t, uint32_t>(item.key, 0));
            // Two items with one key (which DrawList never makes) are matched in order.
            while (it != index_.end() && it->first == item.key && matched_[it->second]) ++it;
            if (it != index_.end() && it->first == item.key) found = it->second;
        }
        // A new item has no old place, so only its own pixels are damaged.
        if (found < 0) {
            Add(item.bounds);
            continue;
        }
        const DamageItem& old = before[static_cast<size_t>(found)];
        matched_[static_cast<size_t>(found)] = 1;
        if (old.content != item.content && old.form != 0 && old.form == item.form && old.bounds == item.bounds &&
            old.pie == item.pie && !old.whole && !item.whole && found >= last) {
            // A gauge going from 0.25 to 0.5 from the top redraws about its lower right quarter.
            // The bounds cut off whatever part of the pie the item cannot touch.
            Add(Intersect(PieSweep(item.pie, item.fillOrigin, old.fill, item.fill), item.bounds));
            last = found;
        } else if (old.content != item.content || !(old.bounds == item.bounds) || old.whole != item.whole || found < last) {
            // Both places are needed: the old one to uncover what lay behind, the new one to draw
            // the item. The last position is not advanced, since this item no longer vouches for
            // the order.
            Add(old.bounds);
            Add(item.bounds);
        } else {
            last = found;
        }
    }
    // Whatever was not matched is gone from the screen, and its old pixels must be redrawn.
    for (size_t i = 0; i < before.size(); ++i) {
        if (!matched_[i]) Add(before[i].bounds);
    }
}

// Repeats until a pass changes nothing, because a grown or merged region can reach another whole
// item.
void Damage::HoldWhole(const std::vector<DamageItem>& after) {
    for (bool grown = true; grown;) {
        grown = false;
        for (const DamageItem& item : after) {
            if (!item.whole || item.bounds.empty()) continue;
            for (PixelRect& r : rects_) {
                // Without the containment test an item already inside a region would count as
                // growth again, and the loop would not end.
                if (Overlaps(r, item.bounds) && !Contains(r, item.bounds)) {
                    r = Union(r, item.bounds);
                    grown = true;
                }
            }
        }
        // Merged after the pass, not within it, because merging erases elements of the vector
        // being walked.
        if (grown) Merge();
    }
}

}  // namespace engine::sdl
