#include "engine/Pointer.h"

namespace engine {

namespace {

struct HitWalk {
    Vec2 point;
    UiHit best;
};

// Walks a canvas subtree in drawing order; the last element that catches the point is on top.
// The scroll view under the point is the innermost one around it, unless something drawn later
// catches the point outside that view: the gaps between a list's rows (and rows that catch
// nothing, such as section headers) still belong to the list.
void Walk(GameObject& o, HitWalk& w, ScrollView* enclosing) {
    if (!o.activeSelf()) return;
    if (auto* g = o.GetComponent<CanvasGroup>(); g && !g->blocksRaycasts) return;
    RectTransform* rect = o.rect();
    if (rect) {
        const bool inside = rect->CanvasRect().Contains(w.point);
        if (auto* s = o.GetComponent<ScrollView>()) {
            // A scroll view clips: nothing outside it inside it can be hit.
            if (!inside) return;
            if (s->enabled()) {
                enclosing = s;
                w.best.scroll = s;
            }
        }
        bool catches = false;
        if (auto* img = o.GetComponent<Image>(); img && img->enabled() && img->raycastTarget) catches = true;
        if (auto* txt = o.GetComponent<Text>(); txt && txt->enabled() && txt->raycastTarget) catches = true;
        if (catches && inside) {
            w.best.target = &o;
            w.best.scroll = enclosing;
        }
    }
    for (size_t i = 0; i < o.childCount(); ++i) Walk(o.child(i), w, enclosing);
}

}  // namespace

UiHit PointerInput::HitTest(Scene& scene, Vec2 canvasPos) const {
    UiLayout::Apply(scene);
    TransformFreeze freeze(scene);
    HitWalk w{canvasPos, {}};
    for (auto& root : scene.roots()) {
        if (root->GetComponent<Canvas>()) Walk(*root, w, nullptr);
    }
    for (GameObject* o = w.best.target; o && !w.best.button; o = o->parent()) {
        if (auto* b = o->GetComponent<Button>(); b && b->enabled()) w.best.button = b;
    }
    return w.best;
}

Collider* PointerInput::HitWorld(Scene& scene, Vec2 canvasPos) const {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    return PickCollider(scene, cam->ScreenToWorld(canvasPos));
}

void PointerInput::Press(Vec2 canvasPos) {
    if (!scene_) return;
    pressed_ = true;
    dragging_ = false;
    pressPos_ = lastPos_ = canvasPos;
    UiHit hit = HitTest(*scene_, canvasPos);
    pressOnUi_ = hit.target != nullptr;
    pressedScroll_ = hit.scroll;
    pressedButton_ = Ref<Button>();
    if (hit.button && hit.button->IsInteractable()) {
        pressedButton_ = hit.button;
        Button* b = hit.button;
        scene_->Dispatch("a press on " + b->gameObject().Path(), [b] { b->onPress.Raise(); });
    }
}

void PointerInput::Move(Vec2 canvasPos) {
    if (!scene_ || !pressed_) return;
    // Measured from the press, not the last position, and it latches: moving back near the start
    // does not undo a drag.
    if (!dragging_ && IsDrag(pressPos_, canvasPos)) dragging_ = true;
    const Vec2 delta = canvasPos - lastPos_;
    // Updated before the drag check, so a starting drag does not jump. Press at y = 100, move to
    // 115, then to 125: the total of 25 passes the threshold of 20, but only the last 10 are
    // scrolled.
    lastPos_ = canvasPos;
    if (!dragging_) return;
    if (ScrollView* s = pressedScroll_.Get()) {
        s->ScrollBy(-delta.y);
    } else if (!pressOnUi_) {
        if (Camera* cam = Camera::main(); cam && cam->pannable) cam->Pan(delta);
    }
}

GameObject* PointerInput::Release(Vec2 canvasPos) {
    if (!scene_ || !pressed_) return nullptr;
    // Handles the final stretch as a move, so a release far from the press counts as a drag even
    // if no Move came between.
    Move(canvasPos);
    pressed_ = false;
    const bool endedDrag = dragging_;
    dragging_ = false;
    GameObject* clicked = nullptr;

    if (Button* b = pressedButton_.Get()) {
        pressedButton_ = Ref<Button>();
        // Taken before the dispatch, because b may dangle once a handler has run; the handle can
        // still tell.
        ObjectHandle h = b->gameObject().handle();
        scene_->Dispatch("a release on " + b->gameObject().Path(), [b] { b->onRelease.Raise(); });
        // The release handler may have destroyed or disabled the button.
        if (!h.Alive() || !b->IsInteractable()) return nullptr;
        // Tested afresh, as the release handler may have changed the screen. A click needs the
        // same button under the release point.
        UiHit hit = HitTest(*scene_, canvasPos);
        if (!endedDrag && hit.button == b) {
            clicked = &b->gameObject();
            scene_->Dispatch("a click on " + b->gameObject().Path(), [b] { b->onClick.Raise(); });
        }
        return h.Alive() ? clicked : nullptr;
    }
    if (pressOnUi_) return nullptr;
    UiHit hit = HitTest(*scene_, canvasPos);
    if (hit.target) return nullptr;  // released over the screen: the world is covered there
    if (Collider* c = HitWorld(*scene_, canvasPos)) {
        ObjectHandle h = c->gameObject().handle();
        // Raised after a drag too, with the flag telling the handler which it was; only a tap
        // without a drag is reported as a click.
        scene_->Dispatch("a tap on " + c->gameObject().Path(), [c, endedDrag] { c->onPointerRelease.Raise(endedDrag); });
        if (!endedDrag && h.Alive()) clicked = h.Get();
    }
    return clicked;
}

void PointerInput::Cancel() {
    // Press sets pressed_ only once a scene is attached, so scene_ needs no check of its own here.
    if (!pressed_) return;
    pressed_ = false;
    dragging_ = false;
    pressOnUi_ = false;
    pressedScroll_ = Ref<ScrollView>();
    if (Button* b = pressedButton_.Get()) {
        pressedButton_ = Ref<Button>();
        scene_->Dispatch("a release on " + b->gameObject().Path(), [b] { b->onRelease.Raise(); });
    }
}

void PointerInput::Wheel(Vec2 canvasPos, float dy) {
    if (!scene_) return;
    UiHit hit = HitTest(*scene_, canvasPos);
    // Needs no press, and does nothing when no scroll view lies under the pointer.
    if (hit.scroll) {
        ScrollView* s = hit.scroll;
        scene_->Dispatch("a scroll", [s, dy] { s->ScrollBy(dy * s->wheelStep); });
    }
}

}  // namespace engine
