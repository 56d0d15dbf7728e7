/*
 * Runs a popup's entrance and exit through one timer that Update advances. Awake leaves the
 * background transparent and the group closed to input; Appear opens input at once and fades the
 * background in before showing the panel; Hide closes input, shrinks the panel and fades the whole
 * group. Neither changes whether the object is active.
 */
#include "ui/PopUpPage.h"

#include "engine/Scene.h"
#include "engine/Ui.h"
#include "ui/PopUpPanel.h"

void PopUpPage::Awake() {
    if (engine::Image* bg = _background.Get()) {
        // Saved before the alpha is zeroed, because Appear fades towards this colour and its
        // alpha.
        _backColor = bg->color;
        bg->color.a = 0;
    }
    if (engine::CanvasGroup* g = _canvasGroup.Get()) {
        g->interactable = false;
        g->blocksRaycasts = false;
    }
}

void PopUpPage::Update(float dt) { _timer.Update(dt); }

void PopUpPage::OnDisable() {
    // The timer only advances while the popup is open; a fade left over from the last visit
    // would otherwise finish on top of the next Appear and blank the popup.
    _timer.Clear();
}

float PopUpPage::IdleFor() const { return _timer.IdleFor(); }

void PopUpPage::Appear() {
    if (engine::CanvasGroup* g = _canvasGroup.Get()) {
        g->interactable = true;
        g->blocksRaycasts = true;
        g->alpha = 1;
    }
    engine::Color initial = _backColor;
    initial.a = 0;
    const engine::Color target = _backColor;
    _timer.WaitWhile([this, initial, target](float t) {
        // With a target alpha of 0.8, 0.125 s in gives f = 0.5 and alpha 0.4. The colour is
        // written before the time test, so the last call lands on the full target.
        const float f = engine::Clamp01(t / kFadeTime);
        if (engine::Image* bg = _background.Get()) {
            bg->color = {initial.r + (target.r - initial.r) * f, initial.g + (target.g - initial.g) * f,
                         initial.b + (target.b - initial.b) * f, initial.a + (target.a - initial.a) * f};
        }
        return t < kFadeTime;
    });
    _timer.WaitFor(kFadeTime).Then([this] {
        if (UiSystem::PopUpPanel* p = _panel.Get()) p->Show("");
    });
}

void PopUpPage::Hide() {
    if (UiSystem::PopUpPanel* p = _panel.Get()) p->Hide();
    if (engine::CanvasGroup* g = _canvasGroup.Get()) {
        g->interactable = false;
        g->blocksRaycasts = false;
    }
    _timer.WaitWhile([this](float t) {
        if (engine::CanvasGroup* g = _canvasGroup.Get()) g->alpha = 1 - engine::Clamp01(t / kFadeTime);
        return t < kFadeTime;
    });
}
