// What one frame draws, in order, as plain commands in output pixels: the world's sprites in
// sort order, then every canvas in hierarchy order. Building it touches no SDL, so it is tested
// on its own, and comparing two lists tells the window loop that nothing moved.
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
    // storage of the previous build, so a steady frame allocates nothing.
    void Build(Scene& scene, const Letterbox& box);

    const DrawCmd* begin() const { return cmds_.data(); }
    const DrawCmd* end() const { return cmds_.data() + count_; }
    size_t size() const { return count_; }
    const DrawCmd& operator[](size_t i) const { return cmds_[i]; }
    bool SameAs(const DrawList& other) const;

private:
    struct WorldItem {
        int sortOrder;
        uint32_t sequence;  // hierarchy order breaks ties, as later objects draw on top
        const GameObject* object;
        const SpriteRenderer* renderer;
    };
    DrawCmd& Next();
    void AddWorld(const Letterbox& box, const Rect& clip);
    void AddCanvas(const GameObject& o, const Letterbox& box, float alpha, Rect clip);

    std::vector<DrawCmd> cmds_;
    size_t count_ = 0;
    std::vector<WorldItem> world_;
    std::vector<float> angles_;
};

// Intersection of two rectangles; empty (zero size) when they do not overlap.
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace engine::sdl
