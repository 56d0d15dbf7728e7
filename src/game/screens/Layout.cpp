/*
 * Computes rectangles by plain arithmetic and writes them to an object's rect only in Place and
 * StretchOver. Stack and Row keep cursors that each Next or Last moves, so the order of calls is
 * the order on screen. They hand out the size asked for even past the area's end; only Rest stops
 * at 0.
 */
#include "game/screens/Layout.h"

#include <algorithm>

#include "engine/Ui.h"

namespace game::ui {

using namespace engine;

Area Area::Inset(float left, float top, float right, float bottom) const {
    return {x + left, y + top, std::max(0.f, w - left - right), std::max(0.f, h - top - bottom)};
}

// A size larger than the area sticks out equally on both sides.
Area Area::Centre(Vec2 size) const { return {x + (w - size.x) / 2, y + (h - size.y) / 2, size.x, size.y}; }

Area Inside(const GameObject& o) {
    const Vec2 size = o.rect() ? o.rect()->Size() : Vec2{kCanvasWidth, kCanvasHeight};
    return {0, 0, size.x, size.y};
}

Area Stack::Next(float height) {
    // Spacing goes before a band, not after: bands of 44 and 200 spaced by 8 start at 0 and 52.
    if (!first_) cursor_ += spacing_;
    first_ = false;
    const Area band{area_.x, cursor_, area_.w, height};
    cursor_ += height;
    return band;
}

Stack& Stack::Skip(float gap) {
    cursor_ += gap;
    return *this;
}

Area Stack::Rest() const {
    const float top = first_ ? cursor_ : cursor_ + spacing_;
    return {area_.x, top, area_.w, std::max(0.f, area_.bottom() - top)};
}

Area Row::Next(float width) {
    if (anyLeft_) left_ += spacing_;
    anyLeft_ = true;
    const Area box{left_, area_.y, width, area_.h};
    left_ += width;
    return box;
}

Area Row::Last(float width) {
    if (anyRight_) right_ -= spacing_;
    anyRight_ = true;
    right_ -= width;
    return {right_, area_.y, width, area_.h};
}

Area Row::Rest() const {
    const float l = anyLeft_ ? left_ + spacing_ : left_;
    const float r = anyRight_ ? right_ - spacing_ : right_;
    return {l, area_.y, std::max(0.f, r - l), area_.h};
}

// Width 680, two columns, spacing 80: each is 300 wide, the second at 380.
Area Column(const Area& area, int count, int index, float spacing) {
    const float w = (area.w - spacing * static_cast<float>(count - 1)) / static_cast<float>(count);
    return {area.x + (w + spacing) * static_cast<float>(index), area.y, w, area.h};
}

void Place(GameObject& o, const Area& at) { o.rect()->Place({0, 0}, {at.x, at.y}, {at.w, at.h}, {0, 0}); }

void StretchOver(GameObject& o, const Area& at) {
    const Area parent = o.parent() ? Inside(*o.parent()) : Area{0, 0, kCanvasWidth, kCanvasHeight};
    // Margins come from the parent's present size, so size the parent first.
    o.rect()->Stretch(at.x, at.y, parent.w - at.right(), parent.h - at.bottom());
}

}  // namespace game::ui
