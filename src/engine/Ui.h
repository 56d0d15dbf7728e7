// Screen elements: the retained UI tree on the portrait 1080 x 1920 logical canvas.
//
// Coordinates are canvas units with the origin at the top-left and y growing downwards.
// Anchors are fractions of the parent rectangle: (0,0) top-left, (1,1) bottom-right.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;

// Maps an element's own unscaled coordinates to canvas coordinates: p' = offset + p * scale.
struct Affine2 {
    Vec2 offset{};
    Vec2 scale{1, 1};
    Vec2 Apply(Vec2 p) const { return {offset.x + p.x * scale.x, offset.y + p.y * scale.y}; }
};

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};  // pivot offset from its anchor point
    Vec2 sizeDelta{100, 100};  // size beyond the anchor box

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
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;  // catches taps; false lets them through to what is behind
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Component {
public:
    std::string sprite;  // name in content/sprites without ".svg"; empty draws a plain rectangle
    Color color = Color::White();
    float cornerRadius = 0;
    bool filled = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial: 0 top
    float fillAmount = 1;
    bool raycastTarget = true;
    bool preserveAspect = false;
};

enum class TextAlign { Left, Center, Right };

class Text : public Component {
public:
    std::string text;
    float fontSize = 40;
    Color color = Color::Rgba8(40, 30, 20);
    TextAlign align = TextAlign::Center;
    bool bold = false;
    bool wrap = false;
    bool raycastTarget = false;
};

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

// Stacks the active children top to bottom.
class VerticalLayoutGroup : public Component {
public:
    float paddingLeft = 0, paddingTop = 0, paddingRight = 0, paddingBottom = 0;
    float spacing = 0;
    bool controlChildWidth = true;  // children span the width inside the padding
    // Height the children take, padding included.
    float PreferredHeight() const;
    void Apply() const;
};

// Makes its own height fit the vertical layout on the same object.
class ContentSizeFitter : public Component {
public:
    void Apply() const;
};

// Vertical scrolling: `content` moves inside this element, which clips what lies outside.
class ScrollView : public Component {
public:
    Ref<RectTransform> content;
    float scrollPosition = 0;  // canvas units scrolled down from the top
    float wheelStep = 120;
    void ScrollBy(float dy);
    float MaxScroll() const;
    void Apply();
};

class UiLayout;

// Lays out every vertical group, fitter and scroll view before drawing and hit-testing:
// children before their parents, so a fitted list has its height before its scroll view
// clamps. The list of what to lay out is found again only when the tree has changed.
class UiLayout : public SceneSystem {
public:
    void Frame(Scene& scene, const Time&) override { Run(scene); }
    static void Apply(Scene& scene) { scene.System<UiLayout>().Run(scene); }
    void Run(Scene& scene);

private:
    struct Step {
        VerticalLayoutGroup* layout;
        ContentSizeFitter* fitter;
        ScrollView* scroll;
    };
    void Rebuild(Scene& scene);
    std::vector<Step> steps_;
    uint64_t version_ = 0;
};

// Alpha of an element after every canvas group above it.
float EffectiveAlpha(const GameObject& o);

}  // namespace engine
