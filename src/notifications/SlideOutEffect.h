// SlideOutEffect: a toast's exit, sliding from its place out to the side of its corner over
// `duration`; then the toast goes.
#pragma once

#include "engine/Math.h"
#include "notifications/DismissEffectBehaviour.h"
#include "notifications/NotificationSettings.h"

namespace engine {
class RectTransform;
}

class SlideOutEffect : public DismissEffectBehaviour {
public:
    Corner corner = Corner::TopLeft;
    float duration = 0.5f;

    void OnEnable() override;
    void Update(float dt) override;
    // Every frame while it plays, none after.
    float IdleFor() const override;

private:
    engine::RectTransform* m_rectTransform = nullptr;
    engine::Vec2 m_startPosiion{};
    engine::Vec2 m_finalPosiion{};
    float m_progress = 0;
    bool m_begun = false;
    bool m_done = false;
};
