// FadeOutEffect: a toast's exit, its group opacity from 1 to 0 over `duration`; then the toast
// goes.
#pragma once

#include "notifications/DismissEffectBehaviour.h"

namespace engine {
class CanvasGroup;
}

class FadeOutEffect : public DismissEffectBehaviour {
public:
    float duration = 1.2f;

    void OnEnable() override;
    void Update(float dt) override;
    // Every frame while it plays, none after.
    float IdleFor() const override;

private:
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    float m_startAlpha = 1;
    float m_finalAlpha = 0;
    float m_progress = 0;
    bool m_begun = false;
    bool m_done = false;
};
