/*
 * Plays one optional feedback when a page opens and another when it closes. The events are static
 * and carry no page, so one enabled manager answers for all pages that raise them.
 */
#include "ui/UiManager.h"

#include "engine/Scene.h"
#include "ui/UiPage.h"

void UiManager::OnEnable() {
    connections_ += UiPage::OnOpenPage.Subscribe(this, &UiManager::PageOpened);
    connections_ += UiPage::OnClosePage.Subscribe(this, &UiManager::PageClosed);
}

void UiManager::OnDisable() { connections_.Clear(); }

void UiManager::PageOpened() {
    engine::Feedback* fb = scene().platform().feedback;
    if (OnPageOpenFeadBack && fb) fb->Play(*OnPageOpenFeadBack);
}

void UiManager::PageClosed() {
    engine::Feedback* fb = scene().platform().feedback;
    if (OnPageCloseFeadBack && fb) fb->Play(*OnPageCloseFeadBack);
}
