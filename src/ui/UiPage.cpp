/*
 * Runs a page's transitions through its canvas group, panel and item list. Awake hides the page
 * without deactivating it; FadeIn shows the panel and, after the fade time, starts the routine
 * that reveals the items; FadeOut reverses only the canvas group.
 */
#include "ui/UiPage.h"

#include "engine/Scene.h"
#include "engine/Ui.h"

void UiPage::Awake() {
    if (engine::CanvasGroup* g = canvasGroup.Get()) {
        g->alpha = 0;
        g->interactable = false;
        g->blocksRaycasts = false;
    }
}

void UiPage::FadeIn() {
    // Items from an earlier showing are switched off first, so they don't appear while the panel
    // is still growing.
    for (auto& item : items) {
        if (engine::GameObject* o = item.Get()) o->SetActive(false);
    }
    OnOpenPage.Raise();
    auto& tweens = scene().System<engine::TweenRunner>();
    if (engine::CanvasGroup* g = canvasGroup.Get()) {
        g->alpha = 0;
        g->interactable = true;
        g->blocksRaycasts = true;
    }
    if (engine::GameObject* p = Panel.Get()) {
        p->transform.localScale = {0.6f, 0.6f, 0.6f};
        tweens.ScaleTo(*p, engine::Vec3::One(), fadeInTime).SetEase(inEase);
    }
    if (engine::CanvasGroup* g = canvasGroup.Get()) tweens.FadeTo(*g, 1, fadeInTime);
    tweens.DelayedCall(fadeInTime, [this] { StartRoutine(ItemsRoutine()); }, &gameObject());
}

engine::Routine UiPage::ItemsRoutine() {
    // All items are shrunk to nothing before the first one grows, so those still waiting their
    // turn stay invisible.
    for (auto& item : items) {
        if (engine::GameObject* o = item.Get()) {
            o->SetActive(true);
            o->transform.localScale = {0, 0, 0};
        }
    }
    auto& tweens = scene().System<engine::TweenRunner>();
    for (auto& item : items) {
        if (engine::GameObject* o = item.Get()) tweens.ScaleTo(*o, 1.f, ItemfadeInTime).SetEase(engine::Ease::OutBounce);
        // The delay is shorter than the growth by default, so items overlap: the second starts at
        // 0.1 s, while the first grows until 0.25 s. A missing item still uses up its delay.
        co_await engine::WaitForSeconds(delayBetweenItem);
    }
}

void UiPage::FadeOut() {
    OnClosePage.Raise();
    if (engine::CanvasGroup* g = canvasGroup.Get()) {
        g->alpha = 1;
        // Input is cut at once, not when the fade ends.
        g->interactable = false;
        g->blocksRaycasts = false;
        scene().System<engine::TweenRunner>().FadeTo(*g, 0, fadeInTime);
    }
}
