/*
 * Moves a toast from beside its container to its resting offset. OnEnable records that offset and
 * displaces the toast; Update then interpolates linearly until progress passes 1.
 */
#include "notifications/SlideInEffect.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/Ui.h"

// Placed outside as the toast appears, so it never shows at its resting place first.
void SlideInEffect::OnEnable() {
    if (m_begun) return;
    m_begun = true;
    m_rectTransform = gameObject().rect();
    if (!m_rectTransform) return;
    engine::RectTransform& r = *m_rectTransform;
    const float w = r.Size().x;
    m_finalPosiion = r.anchoredPosition;
    if (IsLeftCorner(corner)) {
        // With a width of 200 the left start is x = -100, whatever the resting x; on the right a
        // resting x of -110 starts at 90.
        r.anchoredPosition = {-0.5f * w, m_finalPosiion.y};
    } else if (IsRightCorner(corner)) {
        r.anchoredPosition = {w + m_finalPosiion.x, m_finalPosiion.y};
    }
    // For a corner on neither side, start and rest are equal and the toast stands still.
    m_startPosiion = r.anchoredPosition;
}

void SlideInEffect::Update(float dt) {
    if (m_finished || !m_rectTransform) return;
    m_rectTransform->anchoredPosition = m_startPosiion + (m_finalPosiion - m_startPosiion) * std::clamp(m_progress, 0.f, 1.f);
    m_progress += dt / duration;
    if (m_progress > 1) {
        m_finished = true;
        m_rectTransform->anchoredPosition = m_finalPosiion;
    }
}

float SlideInEffect::IdleFor() const { return m_finished || !m_rectTransform ? engine::kIdleForever : 0.f; }
