#include "engine/WindowPlacement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

int64_t Overlap(const ScreenRect& a, const ScreenRect& b) {
    const int64_t w = std::min<int64_t>(int64_t{a.x} + a.w, int64_t{b.x} + b.w) - std::max(a.x, b.x);
    const int64_t h = std::min<int64_t>(int64_t{a.y} + a.h, int64_t{b.y} + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// The room for the client area on a display once the decorations have theirs.
ScreenRect Room(const ScreenRect& display, const WindowBorders& b) {
    return {display.x + b.left, display.y + b.top, std::max(0, display.w - b.left - b.right),
            std::max(0, display.h - b.top - b.bottom)};
}

// Scales w x h down (never up) to fit in room, keeping its shape.
void Shrink(int& w, int& h, const ScreenRect& room, const PlacementRule& rule) {
    if (w <= room.w && h <= room.h) return;
    const double k = std::min(static_cast<double>(room.w) / w, static_cast<double>(room.h) / h);
    w = std::max(rule.minWidth, std::min(room.w, static_cast<int>(std::lround(w * k))));
    h = std::max(rule.minHeight, std::min(room.h, static_cast<int>(std::lround(h * k))));
}

// Moves r into room where it sticks out; the top-left corner wins when r cannot fit.
void Clamp(ScreenRect& r, const ScreenRect& room) {
    r.x = std::max(room.x, std::min(r.x, room.x + room.w - r.w));
    r.y = std::max(room.y, std::min(r.y, room.y + room.h - r.h));
}

}  // namespace

WindowPlace PlaceWindow(const std::vector<ScreenRect>& usable, const std::optional<WindowPlace>& remembered,
                        const PlacementRule& rule, const WindowBorders& borders) {
    WindowPlace place;
    place.fullscreen = remembered && remembered->fullscreen;
    // No display known (a headless driver): the rule's height share of a phone-sized window.
    const ScreenRect primary = usable.empty() || usable[0].w <= 0 || usable[0].h <= 0 ? ScreenRect{0, 0, 540, 960} : usable[0];

    if (remembered && remembered->rect.w > 0 && remembered->rect.h > 0) {
        const ScreenRect& r = remembered->rect;
        // The frame, not just the client area, decides which display the window is on.
        const ScreenRect outer{r.x - borders.left, r.y - borders.top, r.w + borders.left + borders.right,
                               r.h + borders.top + borders.bottom};
        const ScreenRect* best = nullptr;
        int64_t bestOverlap = 0;
        for (const ScreenRect& d : usable) {
            if (const int64_t o = Overlap(outer, d); o > bestOverlap) best = &d, bestOverlap = o;
        }
        if (best) {
            const ScreenRect room = Room(*best, borders);
            place.rect = r;
            Shrink(place.rect.w, place.rect.h, room, rule);
            Clamp(place.rect, room);
            return place;
        }
    }

    const ScreenRect room = Room(primary, borders);
    double h = std::floor(room.h * rule.share);
    double w = std::floor(h * rule.aspect);
    if (w > room.w * rule.share) {  // a display narrower than the game is tall
        w = std::floor(room.w * rule.share);
        h = std::floor(w / rule.aspect);
    }
    place.rect.w = std::max(rule.minWidth, static_cast<int>(w));
    place.rect.h = std::max(rule.minHeight, static_cast<int>(h));
    place.rect.x = room.x + (room.w - place.rect.w) / 2;
    place.rect.y = room.y + (room.h - place.rect.h) / 2;
    Clamp(place.rect, room);
    return place;
}

}  // namespace engine
