#include "notifications/FadeOutEffect.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/Ui.h"
#include "notifications/FadeInEffect.h"

void FadeOutEffect::OnEnable() {
    if (m_begun) return;  // a second dismissal lets the fade run on
    m_begun = true;
    // An entry still under way would fight the exit for the opacity.
    if (auto* in = gameObject().GetComponent<FadeInEffect>()) in->SetEnabled(false);
    auto* g = gameObject().GetComponent<engine::CanvasGroup>();
    if (!g) g = &gameObject().AddComponent<engine::CanvasGroup>();
    m_canvasGroup = g;
    m_startAlpha = 1;
    m_finalAlpha = 0;
    g->alpha = 1;
}

void FadeOutEffect::Update(float dt) {
    engine::CanvasGroup* g = m_canvasGroup.Get();
    if (m_done || !g) return;
    g->alpha = m_startAlpha + (m_finalAlpha - m_startAlpha) * std::clamp(m_progress, 0.f, 1.f);
    m_progress += dt / duration;
    if (m_progress >= 1) {
        m_done = true;
        DestroyToast();
    }
}

float FadeOutEffect::IdleFor() const { return m_done || !m_canvasGroup.Get() ? engine::kIdleForever : 0.f; }
