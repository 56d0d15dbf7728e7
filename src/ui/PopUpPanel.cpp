/*
 * Animates a panel by its scale, through routines that resume once a frame. Show resets the scale
 * to 0, cancels the routines whose ids it holds, and starts the entrance and the exit countdown
 * together. When the countdown ends, it stops the entrance and starts the shrink. The overload
 * with a position first moves the panel onto the projected point and then takes the same path.
 */
#include "ui/PopUpPanel.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "engine/World.h"

namespace UiSystem {

using engine::NextFrame;
using engine::WaitForSeconds;

void PopUpPanel::Awake() {
    ResetLocalScale();
    _camera = engine::Camera::main();
    // Rebuilt here because the member initialiser uses a fixed velocity of 2, not the configured
    // _appearPower.
    _dumping = Damping(0.5f, 3, 0, _appearPower);
}

void PopUpPanel::ResetLocalScale() { SetScale(0); }

void PopUpPanel::SetScale(float s) {
    if (engine::GameObject* o = _transform.Get()) o->transform.localScale = {s, s, s};
}

float PopUpPanel::GetAppearValue(float percent) const {
    // The ramp gives 0.5 at 0.05 and reaches 1 at 0.1. The rest is stretched to 0..1 for the
    // spring, so 0.55 becomes q = 0.5. NaN takes the first branch and comes back as NaN.
    if (percent <= 0.1f || std::isnan(percent)) return percent / 0.1f;
    const float q = (percent - 0.1f) / 0.9f;
    return 1 + _dumping.GetValue(q);
}

void PopUpPanel::Show(const std::string& /*text*/) {
    ResetLocalScale();
    if (_appearTask) StopRoutine(_appearTask);
    if (_disappearTask) StopRoutine(_disappearTask);
    if (_disappearDelayTask) StopRoutine(_disappearDelayTask);
    _appearTask = {};
    _disappearTask = {};
    _disappearDelayTask = {};
    _appearTask = StartRoutine(AppearWithDelay());
    // Counted from now, not from the end of the entrance, so _delay and the spring both use up
    // part of _appearTime.
    _disappearDelayTask = StartRoutine(DisappearAfter());
}

void PopUpPanel::Show(engine::Vec2 position, const std::string& text) {
    engine::GameObject* o = _transform.Get();
    engine::Camera* cam = _camera.Get();
    if (!cam) cam = engine::Camera::main();
    if (o && o->rect() && cam) {
        // Move the pivot onto the projected point, in the parent's units.
        engine::RectTransform& r = *o->rect();
        const engine::Vec2 target = cam->WorldToScreen(position);
        const engine::Affine2 a = r.ToCanvas();
        const engine::Vec2 size = r.Size();
        const engine::Vec2 pivotNow = a.Apply({r.pivot.x * size.x, r.pivot.y * size.y});
        engine::Vec2 parentScale{1, 1};
        for (engine::GameObject* p = o->parent(); p; p = p->parent()) {
            if (p->rect()) {
                parentScale = p->rect()->ToCanvas().scale;
                break;
            }
        }
        // The offset is in canvas units while anchoredPosition is in the parent's, hence the
        // division: 30 units off under a parent scaled by 2 moves the panel by 15. A zero scale
        // skips the move.
        if (parentScale.x != 0 && parentScale.y != 0) {
            r.anchoredPosition.x += (target.x - pivotNow.x) / parentScale.x;
            r.anchoredPosition.y += (target.y - pivotNow.y) / parentScale.y;
        }
    } else if (!cam) {
        engine::Log::Warn("PopUpPanel: no camera to place the panel; showing it where it is");
    }
    Show(text);
}

void PopUpPanel::Hide() { StartRoutine(Disappear()); }

engine::Routine PopUpPanel::AppearWithDelay() {
    co_await WaitForSeconds(_delay);
    SetScale(0);
    const float duration = 0.5f;
    float time = 0;
    SetScale(GetAppearValue(0));
    co_await NextFrame();
    for (;;) {
        time += scene().time().deltaTime;
        if (time >= duration) {
            SetScale(1);
            co_return;
        }
        SetScale(GetAppearValue(time / duration));
        co_await NextFrame();
    }
}

engine::Routine PopUpPanel::DisappearAfter() {
    co_await WaitForSeconds(_appearTime);
    // Both routines write the scale every frame, so the entrance must stop before the shrink
    // starts.
    if (_appearTask) StopRoutine(_appearTask);
    _appearTask = {};
    _disappearTask = StartRoutine(Disappear());
}

engine::Routine PopUpPanel::Disappear() {
    SetScale(1);
    const float duration = 0.2f;
    float time = 0;
    co_await NextFrame();
    for (;;) {
        time += scene().time().deltaTime;
        if (time < duration) {
            SetScale(1 - time / duration);
            co_await NextFrame();
        } else {
            SetScale(0);
            co_return;
        }
    }
}

}  // namespace UiSystem
