// Pointer input: press, move and release on the canvas, routed through hit-testing.
//
// Screen elements are hit first, topmost first, honouring canvas groups (a group that does not
// block raycasts lets taps through; one that is not interactable swallows them without a
// click) and scroll-view clipping; when no element is hit, world colliders are tried through
// the main camera. A move further than kDragThreshold from the press makes the gesture a drag:
// it scrolls the scroll view under the press, or pans the camera, and ends no click.
#pragma once

#include "engine/Scene.h"
#include "engine/Ui.h"
#include "engine/World.h"

namespace engine {

struct UiHit {
    GameObject* target = nullptr;  // the topmost element that catches the point
    Button* button = nullptr;      // the button on it or above it, if any
    ScrollView* scroll = nullptr;  // the scroll view under the point, unless something above covers it
};

class PointerInput : public SceneSystem {
public:
    static constexpr float kDragThreshold = 20;  // canvas units

    void Press(Vec2 canvasPos);
    void Move(Vec2 canvasPos);
    // Returns the object that received the click (a button's object, or a world collider's),
    // or nullptr when the release clicked nothing.
    GameObject* Release(Vec2 canvasPos);
    void Wheel(Vec2 canvasPos, float dy);  // dy > 0 scrolls the content up (towards its end)
    // Abandons a press without a click: the pressed button gets its release, nothing else.
    void Cancel();

    bool pressed() const { return pressed_; }
    bool dragging() const { return dragging_; }

    UiHit HitTest(Scene& scene, Vec2 canvasPos) const;
    Collider* HitWorld(Scene& scene, Vec2 canvasPos) const;

    void Attached(Scene& scene) override { scene_ = &scene; }
    void ObjectDestroyed(GameObject&) override {}
    // The release of a press held while the application goes away is never sent: a held buy
    // button would keep buying through the time away.
    void ApplicationFocus(Scene&, bool focus) override {
        if (!focus) Cancel();
    }
    // A held pointer may become a drag or a hold at any frame.
    float IdleFor(const Scene&) const override { return pressed_ ? 0.f : kIdleForever; }

    // Pure rule, shared with the tests: has a move from `from` to `to` become a drag?
    static bool IsDrag(Vec2 from, Vec2 to) { return (to - from).Length() > kDragThreshold; }

private:
    Scene* scene_ = nullptr;
    bool pressed_ = false;
    bool dragging_ = false;
    Vec2 pressPos_{};
    Vec2 lastPos_{};
    Ref<Button> pressedButton_;
    Ref<ScrollView> pressedScroll_;
    bool pressOnUi_ = false;
};

}  // namespace engine
