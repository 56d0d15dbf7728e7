// Fits the portrait logical canvas into a window of any size, keeping its aspect (bars on the
// sides or at the top and bottom), and maps points both ways.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/Math.h"
#include "engine/Ui.h"

namespace engine::sdl {

struct Letterbox {
    float scale = 1;    // window units per canvas unit
    Vec2 offset{};      // where the canvas's top-left corner lies in the window

    // `width` x `height` in any unit (window points or output pixels); the result is in it too.
    // The offset is whole so that the canvas edges fall on pixel boundaries.
    static Letterbox Fit(float width, float height) {
        Letterbox lb;
        if (!(width > 0) || !(height > 0)) return lb;
        lb.scale = std::min(width / kCanvasWidth, height / kCanvasHeight);
        lb.offset = {std::floor((width - kCanvasWidth * lb.scale) / 2),
                     std::floor((height - kCanvasHeight * lb.scale) / 2)};
        return lb;
    }

    Vec2 ToCanvas(Vec2 window) const {
        return {(window.x - offset.x) / scale, (window.y - offset.y) / scale};
    }
    Vec2 ToWindow(Vec2 canvas) const { return {offset.x + canvas.x * scale, offset.y + canvas.y * scale}; }
    Rect ToWindow(Rect canvas) const {
        return {offset.x + canvas.x * scale, offset.y + canvas.y * scale, canvas.w * scale, canvas.h * scale};
    }
    // The canvas area in the window.
    Rect Area() const { return ToWindow(Rect{0, 0, kCanvasWidth, kCanvasHeight}); }
    bool InCanvas(Vec2 window) const { return Area().Contains(window); }
};

}  // namespace engine::sdl
