#include "notifications/FadeInEffect.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/Ui.h"

namespace {
engine::CanvasGroup& GroupOf(engine::GameObject& o) {
    auto* g = o.GetComponent<engine::CanvasGroup>();
    return g ? *g : o.AddComponent<engine::CanvasGroup>();
}
}  // namespace

// The values are fixed as the toast appears, not a frame later, so it is never drawn at full
// opacity before the fade starts.
void FadeInEffect::OnEnable() {
    if (m_begun) return;
    m_begun = true;
    engine::CanvasGroup& g = GroupOf(gameObject());
    m_canvasGroup = &g;
    m_startAlpha = 0;
    m_finalAlpha = 1;
    g.alpha = 0;
}

void FadeInEffect::Update(float dt) {
    engine::CanvasGroup* g = m_canvasGroup.Get();
    if (m_finished || !g) return;
    // What a frame shows is the progress before its own step.
    g->alpha = m_startAlpha + (m_finalAlpha - m_startAlpha) * std::clamp(m_progress, 0.f, 1.f);
    m_progress += dt / duration;
    if (m_progress >= 1) {
        m_finished = true;
        g->alpha = 1;
    }
}

float FadeInEffect::IdleFor() const { return m_finished || !m_canvasGroup.Get() ? engine::kIdleForever : 0.f; }
