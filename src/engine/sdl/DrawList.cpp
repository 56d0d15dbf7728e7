/*
 * Turns the scene into a flat list of drawing commands in window pixels, the world's sprites first
 * and the canvases over them, and tells whether the list differs from the one before. Build
 * refills the world part on each call, but rebuilds the canvas part only when its key or a chart's
 * data has changed. Each part has two buffers used in turn: the new commands go into the spare
 * one, which is then compared with the other. AddWorld sorts and culls sprites, while AddCanvas
 * walks the interface tree, handing opacity and clipping down to the children.
 */
#include "engine/sdl/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/LineChart.h"
#include "engine/World.h"

namespace engine::sdl {

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

// Written as a negated comparison so that a size that is not a number also counts as empty.
bool Empty(const Rect& r) { return !(r.w > 0) || !(r.h > 0); }

bool Overlaps(const Rect& a, const Rect& b) { return !Empty(Intersect(a, b)); }

// A component's address, and which of its commands: a line chart draws one per series.
uint64_t Key(const void* component, size_t part = 0) {
    // The shift frees the low eight bits for the part, so parts up to 255 leave the address bits
    // alone. Sprites, images and labels use part 0.
    return (static_cast<uint64_t>(reinterpret_cast<uintptr_t>(component)) << 8) ^ part;
}

Color WithAlpha(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

}  // namespace

// Hands out the next slot of a buffer that is refilled and not freed: resetting count to 0 starts
// a new list. The returned reference holds only until the next call, which may move the commands
// when the vector grows.
DrawCmd& DrawList::Part::Next() {
    if (count == cmds.size()) cmds.emplace_back();
    DrawCmd& c = cmds[count++];
    // Reset every field but keep the string's and the points' storage.
    std::string name = std::move(c.name);
    // A moved-from string has unspecified contents, so it is cleared before reuse.
    name.clear();
    std::vector<Vec2> points = std::move(c.points);
    points.clear();
    c = DrawCmd{};
    c.name = std::move(name);
    c.points = std::move(points);
    return c;
}

// Slots beyond count hold leftovers from longer lists and must not be compared. Testing the counts
// first also ensures that the other buffer has enough elements.
bool DrawList::Part::SameAs(const Part& other) const {
    return count == other.count && std::equal(cmds.begin(), cmds.begin() + static_cast<long>(count), other.cmds.begin());
}

bool DrawList::SameAs(const DrawList& other) const {
    if (size() != other.size()) return false;
    for (size_t i = 0; i < size(); ++i) {
        if (!((*this)[i] == other[i])) return false;
    }
    return true;
}

// Compares and updates in one pass: a chart that differs is copied at once, so the next call
// compares with the present data. After the first difference the remaining charts are copied
// without comparing, since the answer is already known.
bool DrawList::ChartsSame(Scene& scene) {
    // Copied as they are now; compared with the copy made when the canvas was last built.
    const auto& charts = scene.Components<LineChart>();
    bool same = charts.size() == chartCount_;
    // Only ever grows, so the copies keep their storage when charts go away for a while;
    // chartCount_ holds how many are current.
    if (charts_.size() < charts.size()) charts_.resize(charts.size());
    for (size_t i = 0; i < charts.size(); ++i) {
        const LineChart& c = *charts[i];
        ChartCopy& copy = charts_[i];
        size_t n = 0;
        // Each series takes eight header floats plus its values. The total is checked before the
        // element loop, which keeps the index k within the copy.
        for (const LineChart::Series& line : c.series) n += 8 + line.values.size();
        bool equal = same && copy.chart == &c && copy.lineWidth == c.lineWidth && copy.padding == c.padding &&
                     copy.values.size() == n;
        if (equal) {
            size_t k = 0;
            for (const LineChart::Series& line : c.series) {
                // The layout must match the one written below. The value count is part of it: one
                // series of ten values and two of one value each both take 18 floats, and the
                // count tells them apart.
                const float head[8] = {line.color.r, line.color.g, line.color.b, line.color.a, line.width,
                                       line.low, line.high, static_cast<float>(line.values.size())};
                for (float v : head) equal = equal && detail::SameValue(copy.values[k++], v);
                for (float v : line.values) equal = equal && detail::SameValue(copy.values[k++], v);
            }
        }
        if (equal) continue;
        same = false;
        copy.chart = &c;
        copy.lineWidth = c.lineWidth;
        copy.padding = c.padding;
        copy.values.clear();
        for (const LineChart::Series& line : c.series) {
            copy.values.insert(copy.values.end(), {line.color.r, line.color.g, line.color.b, line.color.a, line.width, line.low,
                                                   line.high, static_cast<float>(line.values.size())});
            copy.values.insert(copy.values.end(), line.values.begin(), line.values.end());
        }
    }
    chartCount_ = charts.size();
    return same;
}

// The transforms stay frozen for the whole call, so nothing reached from here may move an object.
void DrawList::Build(Scene& scene, const Letterbox& box) {
    const Rect area = box.Area();
    // Nothing changes the tree while the list is built: every rectangle is worked out once.
    TransformFreeze freeze(scene);
    items_.clear();
    angles_.clear();
    // The scene keeps its active sprites in hierarchy order; no walk of the whole tree (the
    // canvas holds most objects and no sprites of the world).
    for (SpriteRenderer* sr : scene.Components<SpriteRenderer>()) {
        if (sr->sprite.empty()) continue;
        float angle = 0;
        // Rotations add up from the sprite's own object to the root.
        for (const GameObject* o = &sr->gameObject(); o; o = o->parent()) angle += o->transform.localRotation;
        // The sequence number is the item's position before sorting. It breaks ties in sort order
        // and also indexes angles_, so both vectors must grow together.
        items_.push_back({sr->sortOrder, static_cast<uint32_t>(items_.size()), &sr->gameObject(), sr});
        angles_.push_back(angle);
    }
    // Written into the spare buffer, then the index is flipped, so the previous frame's list is
    // intact for the comparison.
    Part& world = world_[1 - current_];
    world.count = 0;
    AddWorld(world, box, area);
    current_ = 1 - current_;
    bool same = world_[current_].SameAs(world_[1 - current_]);

    // All that the canvas commands depend on apart from chart data. A new scale or offset of the
    // letterbox also forces a rebuild, because the commands are stored in window pixels.
    const CanvasKey key{&scene, scene.roots().empty() ? ObjectHandle() : scene.roots().front()->handle(),
                        scene.structureVersion(), UiChanges::draw, box.scale, box.offset};
    // Charts are compared every time, so their copy stays that of the last build.
    const bool chartsSame = ChartsSame(scene);
    canvasKept_ = key == canvasKey_ && chartsSame;
    // When the canvas is kept, its two buffers are left alone and not compared, since they may
    // differ from an earlier rebuild. Only the world then decides whether the frame changed.
    if (!canvasKept_) {
        Part& canvas = canvas_[1 - canvasCurrent_];
        canvas.count = 0;
        // Only roots are checked for a Canvas. Each starts fully opaque and clipped to the
        // letterbox area.
        for (auto& root : scene.roots()) {
            if (root->activeSelf() && root->GetComponent<Canvas>()) AddCanvas(canvas, *root, box, 1, area);
        }
        canvasCurrent_ = 1 - canvasCurrent_;
        same = same && canvas_[canvasCurrent_].SameAs(canvas_[1 - canvasCurrent_]);
        canvasKey_ = key;
    }
    changed_ = !same;
}

void DrawList::AddWorld(Part& out, const Letterbox& box, const Rect& clip) {
    Camera* cam = Camera::main();
    // Without a main camera the world part stays empty, and the canvas is still built.
    if (!cam || items_.empty()) return;
    // Equal sort orders fall back to hierarchy order. Without this, sprites on one level could
    // swap places between frames, as std::sort does not keep the order of equals.
    std::sort(items_.begin(), items_.end(), [](const WorldItem& a, const WorldItem& b) {
        return a.sortOrder != b.sortOrder ? a.sortOrder < b.sortOrder : a.sequence < b.sequence;
    });
    for (const WorldItem& item : items_) {
        const SpriteRenderer& sr = *item.renderer;
        const Vec2 pos = WorldPosition(*item.object);
        const Vec2 scale = WorldScale(*item.object);
        // A negative scale mirrors a sprite but must not give it a negative size.
        const Vec2 half{std::abs(sr.size.x * scale.x) / 2, std::abs(sr.size.y * scale.y) / 2};
        // Projecting two corners keeps the camera's zoom and pan in one place.
        const Vec2 a = cam->WorldToScreen(pos - half);
        const Vec2 b = cam->WorldToScreen(pos + half);
        // Minimum and absolute difference give a proper rectangle whichever way the camera's axes
        // run on screen.
        const Rect canvasRect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        const Rect dest = box.ToWindow(canvasRect);
        if (Empty(dest) || sr.color.a <= 0) continue;
        // Looked up by sequence, not by loop position, because sorting has moved the items.
        const float angle = angles_[item.sequence];
        Rect bounds = dest;
        if (angle != 0) {
            // A turned sprite reaches as far as its diagonal.
            const float r = std::sqrt(dest.w * dest.w + dest.h * dest.h) / 2;
            const Vec2 c = dest.Center();
            // A 30 by 40 sprite has a half diagonal of 25, so its bounds are 50 by 50 around the
            // same centre, whatever the angle. They serve only for culling; the command keeps the
            // unturned rectangle.
            bounds = {c.x - r, c.y - r, 2 * r, 2 * r};
        }
        if (!Overlaps(bounds, clip)) continue;
        DrawCmd& cmd = out.Next();
        cmd.kind = DrawCmd::Kind::Sprite;
        cmd.key = Key(&sr);
        cmd.dest = dest;
        cmd.clip = clip;
        cmd.color = sr.color;
        cmd.name = sr.sprite;
        // A sprite flipped by its own flag and mirrored by a negative scale shows the right way
        // round again.
        cmd.flipX = sr.flipX != (scale.x < 0);
        cmd.angle = angle;
    }
}

// An element's commands come before those of its children, so children draw on top; within an
// element the order is image, chart, text. Opacity and clip are passed by value, so changes made
// here reach the subtree but not the siblings.
void DrawList::AddCanvas(Part& out, const GameObject& o, const Letterbox& box, float alpha, Rect clip) {
    if (!o.activeSelf()) return;
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
    if (auto* g = o.GetComponent<CanvasGroup>()) alpha *= g->alpha;
    if (!(alpha > 0)) return;  // a hidden group hides everything inside it
    // An object without a rectangle draws nothing itself, but its children are still visited.
    if (RectTransform* rt = o.rect()) {
        const Rect dest = box.ToWindow(rt->CanvasRect());
        const bool visible = !Empty(dest) && Overlaps(dest, clip);
        auto* img = o.GetComponent<Image>();
        // An image filled to zero is skipped like an invisible one.
        if (visible && img && img->enabled() && img->color.a * alpha > 0 &&
            !(img->filled && !(img->fillAmount > 0))) {
            DrawCmd& cmd = out.Next();
            cmd.kind = img->sprite.empty() ? DrawCmd::Kind::Box : DrawCmd::Kind::Sprite;
            cmd.key = Key(img);
            cmd.dest = dest;
            cmd.clip = clip;
            cmd.color = WithAlpha(img->color, alpha);
            cmd.name = img->sprite;
            // The radius goes from element units to window pixels: 8 with a letterbox scale of 1.5
            // and an element scale of 2 becomes 24.
            cmd.radius = std::max(0.f, img->cornerRadius * box.scale * rt->ToCanvas().scale.y);
            // A completely filled image is drawn as an ordinary one.
            cmd.filled = img->filled && img->fillAmount < 1;
            cmd.fillMethod = img->fillMethod;
            cmd.fillOrigin = img->fillOrigin;
            cmd.fillAmount = Clamp01(img->fillAmount);
            cmd.preserveAspect = img->preserveAspect;
        }
        if (auto* chart = o.GetComponent<LineChart>(); visible && chart && chart->enabled()) {
            const float scale = box.scale * rt->ToCanvas().scale.y;
            for (size_t i = 0; i < chart->series.size(); ++i) {
                const LineChart::Series& line = chart->series[i];
                // A line needs at least two points.
                if (line.values.size() < 2 || !(line.color.a * alpha > 0)) continue;
                DrawCmd& cmd = out.Next();
                cmd.kind = DrawCmd::Kind::Line;
                // The number comes from the series' position, so skipping an earlier series does
                // not change the keys of later ones.
                cmd.key = Key(chart, i + 1);
                cmd.dest = dest;
                cmd.clip = clip;
                cmd.color = WithAlpha(line.color, alpha);
                // A series without a width of its own takes the chart's, and no line gets thinner
                // than one pixel.
                cmd.radius = std::max(1.f, (line.width > 0 ? line.width : chart->lineWidth) * scale);
                LineChart::Points(line, dest, chart->padding * scale, cmd.points);
            }
        }
        auto* txt = o.GetComponent<Text>();
        if (txt && txt->enabled() && !txt->text.empty() && txt->color.a * alpha > 0 && txt->fontSize > 0) {
            const Vec2 s = rt->ToCanvas().scale;
            const Vec2 ls{std::abs(s.x), std::abs(s.y)};
            // A label's own box may be empty while its text still shows (overflow); cull by
            // clip only when the element has a size.
            if (ls.x > 0 && ls.y > 0 && (Empty(dest) || Overlaps(dest, clip))) {
                DrawCmd& cmd = out.Next();
                cmd.kind = DrawCmd::Kind::Label;
                cmd.key = Key(txt);
                cmd.dest = dest;
                cmd.clip = clip;
                cmd.color = WithAlpha(txt->color, alpha);
                cmd.name = txt->text;
                // The font size follows the window scale only, while the element's own scale
                // travels in labelScale. Scaling an element therefore leaves the font size alone.
                cmd.fontPx = std::clamp(static_cast<int>(std::lround(txt->fontSize * box.scale)), 1, 1000);
                // The rectangle already includes the element's scale, so it is divided out: 300
                // pixels at scale 2 wrap at 150. Zero means no wrapping, hence the minimum of 1
                // for a very narrow label that does wrap.
                cmd.wrapPx = txt->wrap ? std::max(1, static_cast<int>(std::lround(dest.w / ls.x))) : 0;
                cmd.bold = txt->bold;
                cmd.align = txt->align;
                cmd.labelScale = ls;
            }
        }
        if (auto* sv = o.GetComponent<ScrollView>(); sv && sv->enabled()) {
            // Narrowed only after the element's own commands, so the view limits its children and
            // not its own background.
            clip = Intersect(clip, dest);
            // With nothing left to show through, the whole subtree is skipped.
            if (Empty(clip)) return;
        }
    }
    for (auto& c : o.children()) AddCanvas(out, *c, box, alpha, clip);
}

}  // namespace engine::sdl
