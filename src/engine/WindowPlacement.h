// Where a desktop window opens: a size that fits the display's usable area (the screen less
// panels and docks), and a remembered place brought back only where it is still on a display.
// Pure arithmetic, so the rule can be checked without a display.
#pragma once

#include <optional>
#include <vector>

namespace engine {

struct ScreenRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const ScreenRect&) const = default;
};

// The window's decorations (title bar, frame), which must fit on the display too.
struct WindowBorders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

struct WindowPlace {
    ScreenRect rect;  // the client area in screen points; the windowed place while fullscreen
    bool fullscreen = false;
    bool operator==(const WindowPlace&) const = default;
};

struct PlacementRule {
    float aspect = 9.f / 16;     // width over height of a fresh window
    float share = 0.9f;          // of the usable height (or width, when that is narrower)
    int minWidth = 135, minHeight = 240;
};

// `usable`: every display's usable bounds, the primary first. `remembered`: the last place, if
// any. A fresh window is centred on the primary display; a remembered one stays where it was on
// the display it mostly covers, shrunk (keeping its shape) where larger than that display's
// usable area and moved in where it sticks out; one on no display any more opens fresh.
WindowPlace PlaceWindow(const std::vector<ScreenRect>& usable, const std::optional<WindowPlace>& remembered,
                        const PlacementRule& rule = {}, const WindowBorders& borders = {});

}  // namespace engine
