// Screen elements: the retained UI tree on the portrait 1080 x 1920 logical canvas.
//
// Coordinates are canvas units with the origin at the top-left and y growing downwards.
// Anchors are fractions of the parent rectangle: (0,0) top-left, (1,1) bottom-right.
#pragma once

#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Watched.h"

namespace engine {

class Localization;

constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;

// Maps an element's own unscaled coordinates to canvas coordinates: p' = offset + p * scale.
struct Affine2 {
    Vec2 offset{};
    Vec2 scale{1, 1};
    Vec2 Apply(Vec2 p) const { return {offset.x + p.x * scale.x, offset.y + p.y * scale.y}; }
};

// Every field is watched: a new value marks the layout of the parent dirty and counts as drawn.
class RectTransform : public Component {
public:
    WatchedVec2<RectTransform> anchorMin{this, {0.5f, 0.5f}};
    WatchedVec2<RectTransform> anchorMax{this, {0.5f, 0.5f}};
    WatchedVec2<RectTransform> pivot{this, {0.5f, 0.5f}};
    WatchedVec2<RectTransform> anchoredPosition{this, {}};  // pivot offset from its anchor point
    WatchedVec2<RectTransform> sizeDelta{this, {100, 100}};  // size beyond the anchor box

    // Fixed size at a point of the parent.
    void Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt = {0.5f, 0.5f});
    // Fills the parent with margins: left, top, right, bottom.
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

    Vec2 Size(Vec2 parentSize) const;
    // Unscaled size, laid out in the current parent.
    Vec2 Size() const;
    Affine2 ToCanvas() const;
    // The element's rectangle on the canvas, after every scale above it.
    Rect CanvasRect() const;

    // Told by the watched fields (and by the object's scale) when one of them changes; null
    // for a copy of a field, which only counts as a change.
    static void FieldChanged(RectTransform* changed);

private:
    // While the scene's transforms are frozen, each element's size and placement are worked out
    // once, top-down through the parents' cached values.
    struct Cache {
        uint64_t epoch = 0;
        Vec2 size{};
        Affine2 canvas{};
    };
    const Cache& Cached() const;
    Vec2 ComputeSize(const RectTransform* parentRect) const;
    Affine2 ComputeCanvas(const RectTransform* parentRect) const;
    mutable Cache cache_;
};

// Freezes the scene's transforms for a read-only pass (drawing, hit-testing).
class TransformFreeze {
public:
    explicit TransformFreeze(Scene& scene) : scene_(scene) { scene_.FreezeTransforms(); }
    ~TransformFreeze() { scene_.ThawTransforms(); }
    TransformFreeze(const TransformFreeze&) = delete;
    TransformFreeze& operator=(const TransformFreeze&) = delete;

private:
    Scene& scene_;
};

// Marks the root of the screen space. Its RectTransform is the whole logical canvas.
class Canvas : public Component {
public:
    void Awake() override;
};

// Opacity and interactivity for everything inside.
class CanvasGroup : public Component {
public:
    Watched<float> alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;  // catches taps; false lets them through to what is behind
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

// What is drawn is watched (see Watched.h); the tap target is not drawn.
class Image : public Component {
public:
    WatchedString sprite;  // name in content/sprites without ".svg"; empty draws a plain rectangle
    WatchedColor color = Color::White();
    Watched<float> cornerRadius = 0.f;
    Watched<bool> filled = false;
    Watched<FillMethod> fillMethod = FillMethod::Horizontal;
    Watched<int> fillOrigin = 0;  // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial: 0 top
    Watched<float> fillAmount = 1.f;
    bool raycastTarget = true;
    Watched<bool> preserveAspect = false;
};

enum class TextAlign { Left, Center, Right };

class Text : public Component {
public:
    WatchedString text;
    Watched<float> fontSize = 40.f;
    WatchedColor color = Color::Rgba8(40, 30, 20);
    Watched<TextAlign> align = TextAlign::Center;
    Watched<bool> bold = false;
    Watched<bool> wrap = false;
    bool raycastTarget = false;
    // The term the text was translated from, and the text it gave (a text written since then
    // no longer shows the term), so a change of language translates the term again instead of
    // guessing it back from the text.
    std::string term;
    std::string termText;
    bool ShowsTerm() const { return !term.empty() && text == termText; }
    // > 0: the font shrinks from fitSize until the text fits this width (see FitFontSize).
    float fitWidth = 0;
    float fitSize = 0;
    // The text of `term` in `loc`'s language, and the font refitted when the text has a fit.
    void SetTerm(const Localization* loc, std::string newTerm);
    // A text made at run time (an amount, a filled-in template), the font refitted as SetTerm does.
    void SetFitted(std::string newText);
};

// How large a font sets `text` within `width`: `size` at most, 24 at least (or `size` if
// smaller). Measured where the fonts are at hand (see SetTextWidthMeasure); otherwise about
// 0.6 em per character (a little more in the bold face).
float FitFontSize(std::string_view text, float width, float size, bool bold);

// The drawn width, in canvas units, of `text` at font `size`; below 0 when it cannot tell.
using TextWidthMeasure = std::function<float(std::string_view text, float size, bool bold)>;
// Installed by whoever draws the labels, before the screens are built; empty to estimate.
void SetTextWidthMeasure(TextWidthMeasure measure);

class Button : public Component {
public:
    bool interactable = true;
    Event<> onClick{"Button.onClick"};
    Event<> onPress{"Button.onPress"};
    Event<> onRelease{"Button.onRelease"};
    // Interactable itself and under every canvas group above it.
    bool IsInteractable() const;
};

// A display bar with a value between min and max; drives the fill amount of `fill`.
class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<Image> fill;
    float value() const { return value_; }
    void SetValue(float v);
    float normalizedValue() const;

private:
    float value_ = 0;
};

// Stacks the active children top to bottom. Laid out again only once marked dirty: by a change
// of a child's rectangle or scale, a child added, removed, moved, shown or hidden, or a change
// of its own padding and spacing.
class VerticalLayoutGroup : public Component {
public:
    Watched<float, LayoutInput> paddingLeft = 0.f, paddingTop = 0.f, paddingRight = 0.f, paddingBottom = 0.f;
    Watched<float, LayoutInput> spacing = 0.f;
    Watched<bool, LayoutInput> controlChildWidth = true;  // children span the width inside the padding
    // Height the children take, padding included.
    float PreferredHeight() const;
    void Apply() const;
    bool dirty() const { return dirty_; }
    void MarkDirty() { dirty_ = true; }

private:
    friend class UiLayout;
    struct Params {
        float left, top, right, bottom, spacing;
        bool controlWidth;
        friend bool operator==(const Params&, const Params&) = default;
    };
    Params Current() const { return {paddingLeft, paddingTop, paddingRight, paddingBottom, spacing, controlChildWidth}; }
    bool dirty_ = true;
    Params applied_{};
    float preferred_ = 0;  // PreferredHeight() when last laid out
};

// Makes its own height fit the vertical layout on the same object.
class ContentSizeFitter : public Component {
public:
    void Apply() const;

private:
    friend class UiLayout;
    void Fit(float preferredHeight) const;
};

// The scroll view's content: setting it counts as a change of the layout.
class ContentRef : public Ref<RectTransform> {
public:
    using Ref<RectTransform>::Ref;
    ContentRef& operator=(const Ref<RectTransform>& r) {
        Ref<RectTransform>::operator=(r);
        LayoutInput::FieldChanged(nullptr);
        return *this;
    }
    ContentRef& operator=(RectTransform* r) { return *this = Ref<RectTransform>(r); }
};

// Vertical scrolling: `content` moves inside this element, which clips what lies outside.
class ScrollView : public Component {
public:
    ContentRef content;
    Watched<float, LayoutInput> scrollPosition = 0.f;  // canvas units scrolled down from the top
    float wheelStep = 120;
    void ScrollBy(float dy);
    float MaxScroll() const;
    void Apply();
};

// Lays out the vertical groups, fitters and scroll views before drawing and hit-testing:
// children before their parents, so a fitted list has its height before its scroll view
// clamps. The list of what to lay out is found again only when the tree has changed. When no
// layout input changed since the last run (UiChanges::layout and the tree's version), a run
// does nothing; otherwise only the groups marked dirty stack their children again, and the
// fitters and scroll views, a handful, look again at their heights. The result is the same as
// laying everything out.
class UiLayout : public SceneSystem {
public:
    void Frame(Scene& scene, const Time&) override { Run(scene); }
    void ObjectDestroyed(GameObject& o) override { ChildChanged(o); }
    static void Apply(Scene& scene) { scene.System<UiLayout>().Run(scene); }
    void Run(Scene& scene);

    // The group that stacks `child` (on its parent) must stack again: the child came, went,
    // moved, was shown or hidden, or changed its rectangle or scale.
    static void ChildChanged(const GameObject& child);

    // For tests and benchmarks: runs that looked at anything, and groups stacked again.
    uint64_t passes() const { return passes_; }
    uint64_t groupsLaidOut() const { return groupsLaidOut_; }

private:
    struct Step {
        VerticalLayoutGroup* layout;
        ContentSizeFitter* fitter;
        ScrollView* scroll;
    };
    void Rebuild(Scene& scene);
    std::vector<Step> steps_;
    uint64_t version_ = 0;
    uint64_t seen_ = 0;  // UiChanges::layout after the last run that settled
    uint64_t passes_ = 0;
    uint64_t groupsLaidOut_ = 0;
};

// Alpha of an element after every canvas group above it.
float EffectiveAlpha(const GameObject& o);

}  // namespace engine
