/*
 * Covers an offer's buy button while the money falls short of its price, rechecked on the game's
 * UI update event as long as the panel is enabled.
 */
#include "ui/OfferPanel.h"

#include "core/GameData.h"
#include "engine/Scene.h"
#include "production/GameManager.h"

void OfferPanel::OnEnable() { connections_ += GameManager::OnUpdateUiE.Subscribe(this, &OfferPanel::UpdateButton); }

void OfferPanel::OnDisable() { connections_.Clear(); }

void OfferPanel::UpdateButton() {
    engine::GameObject* overlay = BgOverlay.Get();
    if (!overlay || !gameData) return;
    const bool shortOfMoney = gameData->Money < price;
    // Money equal to the price is enough, so the cover goes.
    if (overlay->activeSelf() != shortOfMoney) overlay->SetActive(shortOfMoney);
}

void OfferPanel::PlayFeedback() {
    engine::Feedback* fb = scene().platform().feedback;
    if (feedbacks && fb) fb->Play(*feedbacks, &gameObject());
}
