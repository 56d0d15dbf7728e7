/*
 * Works through the notices queued in SaveManager. The first frame, a new notice, the close button
 * and the run-out timer all lead to ShowNext, which puts up the next notice or hides the panel. An
 * empty showing_ stands for no notice.
 */
#include "ui/SaveNoticeUi.h"

#include <algorithm>

#include "engine/Localization.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "persistence/SaveManager.h"

void SaveNoticeUi::OnEnable() {
    connections_ += SaveManager::OnSaveNoticeE.Subscribe(this, [this] {
        // A notice raised while another is up waits in the queue and does not cut it short.
        if (showing_.empty()) ShowNext();
    });
    if (engine::Button* b = closeButton.Get()) connections_ += b->onClick.Subscribe(this, [this] { ShowNext(); });
}

void SaveNoticeUi::OnDisable() { connections_.Clear(); }

// The save is read before the screens exist: what it had to say waits for the first frame.
void SaveNoticeUi::Start() { ShowNext(); }

void SaveNoticeUi::Update(float dt) {
    if (showing_.empty()) return;
    left_ -= dt;
    if (left_ <= 0) ShowNext();
}

float SaveNoticeUi::IdleFor() const { return showing_.empty() ? engine::kIdleForever : std::max(0.f, left_); }

void SaveNoticeUi::ShowNext() {
    auto& queue = SaveManager::PendingNotices();
    if (queue.empty()) {
        Hide();
        return;
    }
    showing_ = std::move(queue.front());
    // Taken out of the shared queue as it goes up, so it is not shown twice.
    queue.erase(queue.begin());
    left_ = kShowSeconds;
    const engine::Localization* l = scene().platform().localization;
    if (engine::Text* t = noticeTxt.Get()) t->SetTerm(l, showing_);
    if (engine::GameObject* p = panel.Get()) p->SetActive(true);
}

void SaveNoticeUi::Hide() {
    showing_.clear();
    if (engine::GameObject* p = panel.Get()) p->SetActive(false);
}
