#include "ui/UiManager.h"

#include "engine/Scene.h"
#include "ui/UiPage.h"

void UiManager::OnEnable() {
    UiPage::OnOpenPage.Subscribe(this, &UiManager::PageOpened);
    UiPage::OnClosePage.Subscribe(this, &UiManager::PageClosed);
}

void UiManager::OnDisable() {
    UiPage::OnOpenPage.Unsubscribe(this, &UiManager::PageOpened);
    UiPage::OnClosePage.Unsubscribe(this, &UiManager::PageClosed);
}

void UiManager::PageOpened() {
    engine::Feedback* fb = scene().platform().feedback;
    if (OnPageOpenFeadBack && fb) fb->Play(*OnPageOpenFeadBack);
}

void UiManager::PageClosed() {
    engine::Feedback* fb = scene().platform().feedback;
    if (OnPageCloseFeadBack && fb) fb->Play(*OnPageCloseFeadBack);
}
