/*
 * Plays a screen's entrance when it is enabled and its exit on Close, then deactivates it after a
 * delay. Enabling or disabling the screen cancels a deactivation that is still waiting.
 */
#include "ui/ScreenTransition.h"

#include "engine/Scene.h"
#include "ui/PopUpPage.h"
#include "ui/UiPage.h"

void ScreenTransition::OnEnable() {
    pendingClose_.Kill();
    if (auto* p = gameObject().GetComponent<UiPage>()) {
        p->FadeIn();
    } else if (auto* pp = gameObject().GetComponent<PopUpPage>()) {
        pp->Appear();
    }
}

void ScreenTransition::OnDisable() { pendingClose_.Kill(); }

void ScreenTransition::Close() {
    float delay = 0;
    if (auto* p = gameObject().GetComponent<UiPage>()) {
        p->FadeOut();
        delay = p->fadeInTime;
    } else if (auto* pp = gameObject().GetComponent<PopUpPage>()) {
        pp->Hide();
        delay = PopUpPage::kFadeTime;
    }
    // The callback looks the object up through a handle when it fires, so one destroyed in the
    // meantime is skipped.
    const engine::ObjectHandle self = gameObject().handle();
    pendingClose_ = scene().System<engine::TweenRunner>().DelayedCall(
        delay,
        [self] {
            if (engine::GameObject* o = self.Get()) o->SetActive(false);
        },
        &gameObject());
}
