/*
 * Works out where screen elements stand and how large they are, with the font fitting, sliders,
 * scrolling and stacking built on that. A rectangle is computed on demand from its nearest
 * ancestor's, or read from a per-epoch cache while the scene's transforms are frozen. Writing a
 * watched rectangle field counts as a layout change and marks the parent's stacking group dirty;
 * UiLayout::Run then stacks dirty groups, fits heights and clamps scroll views, children before
 * parents.
 */
#include "engine/Ui.h"

#include <algorithm>
#include <cmath>

#include "engine/Localization.h"

namespace engine {

namespace {
// A function-local static is built on first use, so a measure can be installed at any point of
// start-up.
TextWidthMeasure& Measure() {
    static TextWidthMeasure measure;
    return measure;
}
}  // namespace

void SetTextWidthMeasure(TextWidthMeasure measure) { Measure() = std::move(measure); }

float FitFontSize(std::string_view text, float width, float size, bool bold) {
    if (const TextWidthMeasure& measure = Measure(); measure && !text.empty()) {
        // Widths grow about in step with the size, not exactly (hinting): step down until it fits.
        const float least = std::min(size, 24.f);
        float s = size;
        // Scales the size by how far the text overshoots: text 300 wide at size 40 in a width of
        // 200 goes to floor(26.67) = 26 and is measured again. Each further pass makes s smaller,
        // so s still equals size after the loop only if the first measurement failed, and then the
        // estimate below decides.
        for (int i = 0; i < 4; ++i) {
            const float w = measure(text, s, bold);
            if (w < 0) break;
            if (w <= width || s <= least) return s;
            s = std::max(least, std::floor(s * width / w));
        }
        if (s != size) return s;  // the last step down was not measured again
    }
    size_t glyphs = 0;
    for (unsigned char ch : text) glyphs += (ch & 0xC0) != 0x80;  // UTF-8 lead bytes only
    const float em = bold ? 0.62f : 0.56f;
    if (glyphs == 0) return size;
    // Ten regular glyphs in a width of 200 give 200 / 5.6, about 35.7, which is then held between
    // the least size and the wanted one.
    return std::clamp(width / (static_cast<float>(glyphs) * em), std::min(size, 24.f), size);
}

void Text::SetFitted(std::string newText) {
    if (fitWidth > 0) fontSize = FitFontSize(newText, fitWidth, fitSize, bold);
    text = std::move(newText);
}

void Text::SetTerm(const Localization* loc, std::string newTerm) {
    // Without a localization the term itself is shown. termText takes the same string as text,
    // which is what makes ShowsTerm() true until something else writes the text.
    std::string shown = loc ? loc->Translate(newTerm) : newTerm;
    if (fitWidth > 0) fontSize = FitFontSize(shown, fitWidth, fitSize, bold);
    termText = shown;
    text = std::move(shown);
    term = std::move(newTerm);
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    pivot = pivotAt;
}

void RectTransform::Stretch(float left, float top, float right, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // The size is relative to the parent's, so margins make it negative, and uneven margins move
    // the centre. In a parent 100 wide, left 10 and right 30 give width 60 centred at 40, spanning
    // 10 to 70.
    sizeDelta = {-(left + right), -(top + bottom)};
    anchoredPosition = {(left - right) / 2, (top - bottom) / 2};
}

Vec2 RectTransform::Size(Vec2 parentSize) const {
    return {(anchorMax.x - anchorMin.x) * parentSize.x + sizeDelta.x,
            (anchorMax.y - anchorMin.y) * parentSize.y + sizeDelta.y};
}

namespace {
const RectTransform* ParentRect(const GameObject& o) {
    // Ancestors without a rectangle are skipped, so plain grouping objects do not break the chain.
    for (GameObject* p = o.parent(); p; p = p->parent()) {
        if (RectTransform* r = p->rect()) return r;
    }
    return nullptr;
}
}  // namespace

Vec2 RectTransform::ComputeSize(const RectTransform* parentRect) const {
    // An object without a parent is the whole canvas, whatever its own anchors and sizeDelta say.
    if (!gameObject().parent()) return {kCanvasWidth, kCanvasHeight};
    return Size(parentRect ? parentRect->Size() : Vec2{kCanvasWidth, kCanvasHeight});
}

Vec2 RectTransform::Size() const {
    if (scene().transformsFrozen()) return Cached().size;
    return ComputeSize(ParentRect(gameObject()));
}

Affine2 RectTransform::ComputeCanvas(const RectTransform* parentRect) const {
    const GameObject& self = gameObject();
    if (!parentRect) {
        // The canvas root: identity, scaled by its own transform around the top-left.
        Affine2 a;
        a.scale = {self.transform.localScale.x, self.transform.localScale.y};
        return a;
    }
    const Affine2 parent = parentRect->ToCanvas();
    const Vec2 ps = parentRect->Size();
    const Vec2 size = Size(ps);
    const Vec2 anchorLo{anchorMin.x * ps.x, anchorMin.y * ps.y};
    const Vec2 anchorHi{anchorMax.x * ps.x, anchorMax.y * ps.y};
    const Vec2 pivotPos{anchorLo.x + (anchorHi.x - anchorLo.x) * pivot.x + anchoredPosition.x,
                        anchorLo.y + (anchorHi.y - anchorLo.y) * pivot.y + anchoredPosition.y};
    const Vec2 s{self.transform.localScale.x, self.transform.localScale.y};
    // Steps back from the pivot by the scaled size, so scaling leaves the pivot in place: a 100
    // wide element with its pivot at 0.5 on x 300 spans 250 to 350, and at scale 2 it spans 200 to
    // 400.
    const Vec2 localOrigin{pivotPos.x - pivot.x * size.x * s.x, pivotPos.y - pivot.y * size.y * s.y};
    Affine2 a;
    a.offset = parent.Apply(localOrigin);
    a.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    return a;
}

Affine2 RectTransform::ToCanvas() const {
    if (scene().transformsFrozen()) return Cached().canvas;
    return ComputeCanvas(ParentRect(gameObject()));
}

const RectTransform::Cache& RectTransform::Cached() const {
    const uint64_t epoch = scene().transformEpoch();
    // Within one epoch later reads return the stored values, so a field written while the
    // transforms are frozen does not show here until the epoch moves on.
    if (cache_.epoch != epoch) {
        const RectTransform* parent = ParentRect(gameObject());
        cache_.size = ComputeSize(parent);  // the parent's values come from its own cache
        cache_.canvas = ComputeCanvas(parent);
        cache_.epoch = epoch;
    }
    return cache_;
}

void RectTransform::FieldChanged(RectTransform* changed) {
    LayoutInput::FieldChanged(nullptr);
    // A rectangle not yet attached to an object has no parent group to mark.
    if (changed && changed->attached()) UiLayout::ChildChanged(changed->gameObject());
}

Rect RectTransform::CanvasRect() const {
    const Affine2 a = ToCanvas();
    const Vec2 size = Size();
    Vec2 p0 = a.Apply({0, 0});
    Vec2 p1 = a.Apply(size);
    // A negative scale swaps the corners, so the smaller coordinate and the absolute distance keep
    // the rectangle's size positive.
    return {std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::abs(p1.x - p0.x), std::abs(p1.y - p0.y)};
}

void Canvas::Awake() {
    RectTransform* r = gameObject().rect();
    if (!r) r = &gameObject().AddComponent<RectTransform>();
    r->anchorMin = {0, 0};
    r->anchorMax = {0, 0};
    r->pivot = {0, 0};
    r->anchoredPosition = {0, 0};
    r->sizeDelta = {kCanvasWidth, kCanvasHeight};
}

bool Button::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    // Starts at the button's own object, so a group beside the button on the same object can block
    // it too.
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        if (auto* g = o->GetComponent<CanvasGroup>(); g && !g->interactable) return false;
    }
    return true;
}

void Slider::SetValue(float v) {
    // std::clamp needs its bounds in order, and minValue may be the larger one for a bar that runs
    // backwards: from 10 to 0, a value of 3 fills 0.7.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    value_ = v;
    if (Image* img = fill.Get()) img->fillAmount = normalizedValue();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero; it shows as an empty bar.
    if (maxValue == minValue) return 0;
    return Clamp01((value_ - minValue) / (maxValue - minValue));
}

float VerticalLayoutGroup::PreferredHeight() const {
    float h = paddingTop + paddingBottom;
    bool first = true;
    for (auto& c : gameObject().children()) {
        if (!c->activeSelf() || !c->rect()) continue;
        if (!first) h += spacing;
        first = false;
        // Takes sizeDelta.y as the whole height, which holds once Apply has put both vertical
        // anchors on the same line. Paddings of 10, spacing 5 and children of 100 and of 50 at
        // scale 2 give 20 + 100 + 5 + 100 = 225.
        h += c->rect()->sizeDelta.y * c->transform.localScale.y;
    }
    return h;
}

void VerticalLayoutGroup::Apply() const {
    float y = paddingTop;
    bool first = true;
    for (auto& c : gameObject().children()) {
        RectTransform* r = c->rect();
        if (!c->activeSelf() || !r) continue;
        if (!first) y += spacing;
        first = false;
        const float h = r->sizeDelta.y;
        if (controlChildWidth) {
            r->anchorMin = {0, 0};
            r->anchorMax = {1, 0};
            r->sizeDelta.x = -(paddingLeft + paddingRight);
            // Uneven paddings shift the centre, as in Stretch; this counts on a pivot.x of 0.5,
            // which is not set here.
            r->anchoredPosition.x = (paddingLeft - paddingRight) / 2;
        } else {
            r->anchorMin.y = r->anchorMax.y = 0;
        }
        // With the pivot on the top edge, y is where the child begins and its scale grows it
        // downwards only.
        r->pivot.y = 0;
        r->anchoredPosition.y = y;
        y += h * c->transform.localScale.y;
    }
}

void ContentSizeFitter::Apply() const {
    if (auto* layout = gameObject().GetComponent<VerticalLayoutGroup>()) Fit(layout->PreferredHeight());
}

void ContentSizeFitter::Fit(float preferredHeight) const {
    RectTransform* r = gameObject().rect();
    if (!r) return;
    const float parentH = r->Size().y - r->sizeDelta.y;  // height of the anchor box
    // Size is the anchor box plus sizeDelta, so only the difference is stored: a preferred height
    // of 800 in an anchor box of 600 gives 200, and with both anchors at one height it gives the
    // full 800.
    r->sizeDelta.y = preferredHeight - parentH;
}

float ScrollView::MaxScroll() const {
    RectTransform* c = content.Get();
    RectTransform* self = gameObject().rect();
    if (!c || !self) return 0;
    // Content shorter than the view gives 0, which makes Apply hold it at the top.
    return std::max(0.f, c->Size().y - self->Size().y);
}

void ScrollView::ScrollBy(float dy) {
    scrollPosition += dy;
    Apply();
}

void ScrollView::Apply() {
    scrollPosition = std::clamp<float>(scrollPosition, 0.f, MaxScroll());
    if (RectTransform* c = content.Get()) {
        c->anchorMin = {0, 0};
        c->anchorMax = {1, 0};
        c->pivot = {0.5f, 0};
        c->sizeDelta.x = 0;
        // y grows downwards, so a scroll of 120 puts the content's top 120 above the view's.
        c->anchoredPosition = {0, -scrollPosition};
    }
}

void UiLayout::Rebuild(Scene& scene) {
    steps_.clear();
    auto visit = [this](auto& self, GameObject& o) -> void {
        if (!o.activeSelf() || o.destroying()) return;
        // Children go in before their parent, so an inner list has its final height when the outer
        // one stacks it. Inactive branches are left out altogether.
        for (auto& c : o.children()) self(self, *c);
        Step step{o.GetComponent<VerticalLayoutGroup>(), o.GetComponent<ContentSizeFitter>(), o.GetComponent<ScrollView>()};
        if (step.layout || step.fitter || step.scroll) steps_.push_back(step);
    };
    for (auto& r : scene.roots()) {
        if (r->GetComponent<Canvas>()) visit(visit, *r);
    }
    version_ = scene.structureVersion();
}

void UiLayout::ChildChanged(const GameObject& child) {
    if (const GameObject* parent = child.parent()) {
        // Only marks the group; Run still returns early unless the layout count or the structure
        // version has moved as well.
        if (auto* group = parent->GetComponent<VerticalLayoutGroup>()) group->MarkDirty();
    }
}

void UiLayout::Run(Scene& scene) {
    if (version_ == scene.structureVersion() && seen_ == UiChanges::layout) return;
    ++passes_;
    if (version_ != scene.structureVersion()) Rebuild(scene);
    const uint64_t before = UiChanges::layout;
    for (const Step& s : steps_) {
        if (VerticalLayoutGroup* g = s.layout) {
            // A group that is not dirty would write what its children already hold.
            if (g->dirty_ || g->applied_ != g->Current()) {
                g->Apply();
                g->preferred_ = g->PreferredHeight();
                g->applied_ = g->Current();
                g->dirty_ = false;  // after Apply, whose own writes mark it
                ++groupsLaidOut_;
            }
        }
        // The fitter's anchor box and the scroll view's heights follow sizes anywhere above;
        // there are only a few of them, so they look each time something changed.
        if (s.fitter) {
            if (s.layout) {
                // preferred_ is current here even if the group was skipped, since a group that is
                // not dirty keeps its last height.
                s.fitter->Fit(s.layout->preferred_);
            } else {
                s.fitter->Apply();
            }
        }
        if (s.scroll) s.scroll->Apply();
    }
    // What this run wrote may feed a step that came before it (as a full pass would find on
    // the next run too): look again next time, until a run changes nothing.
    seen_ = UiChanges::layout == before ? before : 0;
}

float EffectiveAlpha(const GameObject& o) {
    float a = 1;
    for (const GameObject* p = &o; p; p = p->parent()) {
        // Groups multiply, the object's own included: 0.5 inside 0.5 draws at 0.25.
        if (auto* g = p->GetComponent<CanvasGroup>()) a *= g->alpha;
    }
    return a;
}

}  // namespace engine
