// FadeInEffect: a toast's entry, its group opacity from 0 to 1 over `duration`.
#pragma once

#include "engine/GameObject.h"

namespace engine {
class CanvasGroup;
}

class FadeInEffect : public engine::Component {
public:
    float duration = 1.2f;

    void OnEnable() override;
    void Update(float dt) override;
    // Every frame while it plays, none after.
    float IdleFor() const override;
    bool finished() const { return m_finished; }

private:
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    float m_startAlpha = 0;
    float m_finalAlpha = 1;
    float m_progress = 0;
    bool m_finished = false;
    bool m_begun = false;
};
