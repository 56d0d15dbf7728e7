/*
 * Moves a toast towards the side of its corner once enabled, then destroys it. OnEnable fixes both
 * ends of the path, and Update interpolates between them until progress passes 1.
 */
#include "notifications/SlideOutEffect.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/Ui.h"
#include "notifications/SlideInEffect.h"

void SlideOutEffect::OnEnable() {
    if (m_begun) return;  // a second dismissal lets the slide run on
    m_begun = true;
    m_rectTransform = gameObject().rect();
    if (!m_rectTransform) return;
    // An entry still under way would fight the exit for the offset.
    if (auto* in = gameObject().GetComponent<SlideInEffect>()) in->SetEnabled(false);
    const engine::RectTransform& r = *m_rectTransform;
    const float w = r.Size().x;
    // Taken from where the toast stands now, so an exit that cuts an entry short goes on from
    // there without a jump.
    m_startPosiion = r.anchoredPosition;
    if (IsLeftCorner(corner)) {
        m_finalPosiion = {-0.5f * w, m_startPosiion.y};
    } else if (IsRightCorner(corner)) {
        m_finalPosiion = {w + m_startPosiion.x, m_startPosiion.y};
    } else {
        m_finalPosiion = {0, 0};
    }
}

void SlideOutEffect::Update(float dt) {
    if (m_done || !m_rectTransform) return;
    m_rectTransform->anchoredPosition = m_startPosiion + (m_finalPosiion - m_startPosiion) * std::clamp(m_progress, 0.f, 1.f);
    m_progress += dt / duration;
    if (m_progress > 1) {
        // Set before the toast is destroyed, so a further Update neither moves it nor destroys it
        // twice.
        m_done = true;
        DestroyToast();
    }
}

float SlideOutEffect::IdleFor() const { return m_done || !m_rectTransform ? engine::kIdleForever : 0.f; }
