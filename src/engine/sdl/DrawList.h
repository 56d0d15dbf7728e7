// What one frame draws, in order, as plain commands in output pixels: the world's sprites in
// sort order, then every canvas in hierarchy order. Building it touches no SDL, so it is tested
// on its own. The world is built every time (it moves, and its sprites are a short list); the
// canvas only when something it draws changed (UiChanges::draw, the tree's version, the window,
// a chart's values), so an unchanged frame does not walk the canvas. Each build knows whether
// it differs from the one before.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "engine/sdl/Letterbox.h"

namespace engine::sdl {

struct DrawCmd {
    enum class Kind : uint8_t { Box, Sprite, Label, Line };
    Kind kind = Kind::Box;
    Rect dest{};      // pixels; for a label, the element's rectangle it aligns in
    Rect clip{};      // pixels; nothing outside is drawn
    Color color{};    // opacity of every group above already multiplied in
    std::string name; // sprite name or label text
    uint64_t key = 0;  // the component (and part of it) that drew it: the same thing next frame
    // Box
    float radius = 0;  // pixels
    // Box and sprite
    bool filled = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool preserveAspect = false;
    // World sprite
    bool flipX = false;
    float angle = 0;  // degrees, clockwise on screen
    // Label: rendered once at fontPx, then drawn scaled by the element's scale
    int fontPx = 0;
    int wrapPx = 0;  // 0: break only at newlines
    bool bold = false;
    TextAlign align = TextAlign::Center;
    Vec2 labelScale{1, 1};
    // Line: a polyline through the points (pixels), `radius` wide
    std::vector<Vec2> points;

    friend bool operator==(const DrawCmd&, const DrawCmd&) = default;
};

class DrawList {
public:
    // Rebuilds the list for `scene` drawn through `box` (in output pixels). Commands reuse the
    // storage of the previous builds, so a steady frame allocates nothing.
    void Build(Scene& scene, const Letterbox& box);
    // Whether the last build draws anything other than the build before it (the first always).
    bool changed() const { return changed_; }
    // Whether the last build took the canvas as it was, without looking at it.
    bool canvasKept() const { return canvasKept_; }

    // The world's commands, then the canvas's.
    class Iterator {
    public:
        Iterator(const DrawList* list, size_t i) : list_(list), i_(i) {}
        const DrawCmd& operator*() const { return (*list_)[i_]; }
        const DrawCmd* operator->() const { return &(*list_)[i_]; }
        Iterator& operator++() {
            ++i_;
            return *this;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        const DrawList* list_;
        size_t i_;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }
    size_t size() const { return world_[current_].count + canvas_[canvasCurrent_].count; }
    size_t worldCount() const { return world_[current_].count; }
    const DrawCmd& operator[](size_t i) const {
        const Part& w = world_[current_];
        return i < w.count ? w.cmds[i] : canvas_[canvasCurrent_].cmds[i - w.count];
    }
    bool SameAs(const DrawList& other) const;

private:
    struct WorldItem {
        int sortOrder;
        uint32_t sequence;  // hierarchy order breaks ties, as later objects draw on top
        const GameObject* object;
        const SpriteRenderer* renderer;
    };
    // Commands kept in their storage from build to build.
    struct Part {
        std::vector<DrawCmd> cmds;
        size_t count = 0;
        DrawCmd& Next();
        bool SameAs(const Part& other) const;
    };
    // What the canvas was built from; the same again means the same commands.
    struct CanvasKey {
        const Scene* scene = nullptr;
        ObjectHandle firstRoot;  // a new scene where an old one lay is another scene
        uint64_t structure = 0;
        uint64_t draw = 0;
        float scale = 0;
        Vec2 offset{};
        friend bool operator==(const CanvasKey&, const CanvasKey&) = default;
    };
    // A chart's values are a plain vector that no write tells of: they are compared instead.
    struct ChartCopy {
        const void* chart = nullptr;
        float lineWidth = 0, padding = 0;
        std::vector<float> values;  // every series, each after its colour, width and length
    };
    bool ChartsSame(Scene& scene);
    void AddWorld(Part& out, const Letterbox& box, const Rect& clip);
    void AddCanvas(Part& out, const GameObject& o, const Letterbox& box, float alpha, Rect clip);

    Part world_[2];   // [current_] the last build, the other the one before
    Part canvas_[2];  // [canvasCurrent_] likewise, for the canvas
    int current_ = 0;
    int canvasCurrent_ = 0;
    CanvasKey canvasKey_;
    std::vector<ChartCopy> charts_;
    size_t chartCount_ = 0;
    bool changed_ = true;
    bool canvasKept_ = false;
    std::vector<WorldItem> items_;
    std::vector<float> angles_;
};

// Intersection of two rectangles; empty (zero size) when they do not overlap.
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace engine::sdl
