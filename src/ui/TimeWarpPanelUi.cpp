/*
 * Offers a time warp for diamonds. While enabled, each UI update event reruns updateData, which
 * sets the price label and whether the button can be pressed. A click hands the purchase to
 * rules::BuyTimeWarp.
 */
#include "ui/TimeWarpPanelUi.h"

#include "core/GameData.h"
#include "core/Purchases.h"
#include "production/GameManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "ui/NumberFormatter.h"

void TimeWarpPanelUi::OnEnable() {
    connections_ += GameManager::OnUpdateUiE.Subscribe(this, &TimeWarpPanelUi::updateData);
    // A page opened between two ticks shows the diamonds of now, not of the last tick.
    updateData();
}

void TimeWarpPanelUi::OnDisable() { connections_.Clear(); }

void TimeWarpPanelUi::Start() { updateData(); }

void TimeWarpPanelUi::updateData() {
    if (!_gameData) return;
    if (engine::Button* b = BuyButton.Get()) b->interactable = _gameData->Diamonds >= Price;
    if (engine::Text* t = lbl_Preis.Get()) t->text = NumberFormatter::IdleNumbers(Price);
}

void TimeWarpPanelUi::BuyButton_Clicked() {
    if (!_gameData) {
        engine::Log::Warnf("TimeWarpPanelUi on {}: no game data; nothing bought", gameObject().Path());
        return;
    }
    // The callback turns the button off until the next updateData, which judges it by the diamonds
    // then held. A refused purchase refreshes the card at once instead.
    const bool bought = rules::BuyTimeWarp(*_gameData, WarpHours, Price, [this] {
        if (engine::Button* b = BuyButton.Get()) b->interactable = false;
        engine::Feedback* fb = scene().platform().feedback;
        if (feadback && fb) fb->Play(*feadback, &gameObject());
    });
    if (!bought) updateData();
}
