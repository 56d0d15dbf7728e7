// Build-time layout for the screens: rectangles cut into stacks and rows with padding and
// spacing. A screen is laid out once, when it is built, so these only hand out rectangles and a
// node takes one with Place; the scrolling lists are the engine's VerticalLayoutGroup.
#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace game::ui {

// A rectangle in its parent's units, measured from the parent's top-left corner.
struct Area {
    float x = 0, y = 0, w = 0, h = 0;

    float right() const { return x + w; }
    float bottom() const { return y + h; }
    // Smaller by the given margins (a negative size becomes 0).
    Area Inset(float left, float top, float right, float bottom) const;
    Area Inset(float all) const { return Inset(all, all, all, all); }
    // A box of `size` in the middle.
    Area Centre(engine::Vec2 size) const;
    // The same rectangle in the units of a child placed at `parent` (its top-left becomes 0, 0).
    Area In(const Area& parent) const { return {x - parent.x, y - parent.y, w, h}; }
};

// The whole of an element in its own units: {0, 0, its size}.
Area Inside(const engine::GameObject& o);

// Bands from the top of an area downwards, `spacing` apart.
class Stack {
public:
    explicit Stack(Area area, float spacing = 0) : area_(area), spacing_(spacing), cursor_(area.y) {}
    Area Next(float height);
    // An extra gap before the next band.
    Stack& Skip(float gap);
    // What is left under the bands (after the spacing).
    Area Rest() const;

private:
    Area area_;
    float spacing_;
    float cursor_;
    bool first_ = true;
};

// Boxes along a band: from its left end rightwards and from its right end leftwards.
class Row {
public:
    explicit Row(Area area, float spacing = 0) : area_(area), spacing_(spacing), left_(area.x), right_(area.right()) {}
    Area Next(float width);
    Area Last(float width);
    // The part between the boxes handed out so far (spaced from them).
    Area Rest() const;

private:
    Area area_;
    float spacing_;
    float left_, right_;
    bool anyLeft_ = false, anyRight_ = false;
};

// `count` equal columns across an area, `spacing` apart.
Area Column(const Area& area, int count, int index, float spacing = 0);

// A fixed box at `at` in its parent (anchored and pivoted at the top-left).
void Place(engine::GameObject& o, const Area& at);
// Stretched over `at` in its parent, so it follows the parent's size; pivot in the middle, so
// a scale animation grows it from its centre.
void StretchOver(engine::GameObject& o, const Area& at);

}  // namespace game::ui
