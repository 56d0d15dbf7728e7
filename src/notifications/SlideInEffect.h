// SlideInEffect: a toast's entry, sliding in from the side of its corner to its resting place
// within its container over `duration`.
#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "notifications/NotificationSettings.h"

namespace engine {
class RectTransform;
}

class SlideInEffect : public engine::Component {
public:
    Corner corner = Corner::TopLeft;
    float duration = 0.5f;

    void OnEnable() override;
    void Update(float dt) override;
    // Every frame while it plays, none after.
    float IdleFor() const override;
    bool finished() const { return m_finished; }

private:
    engine::RectTransform* m_rectTransform = nullptr;
    engine::Vec2 m_startPosiion{};
    engine::Vec2 m_finalPosiion{};
    float m_progress = 0;
    bool m_finished = false;
    bool m_begun = false;
};
