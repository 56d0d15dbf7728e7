#include "ui/TimeWarpPanelUi.h"

#include "core/GameData.h"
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
    // The button follows the diamonds once per tick; a tap after another booster spent them
    // in between must not run the diamonds below zero.
    if (_gameData->Diamonds < Price) {
        engine::Log::Infof("time warp {} h: {} diamonds short, nothing bought", WarpHours, Price - _gameData->Diamonds);
        updateData();
        return;
    }
    _gameData->Diamonds -= Price;
    if (engine::Button* b = BuyButton.Get()) b->interactable = false;
    engine::Feedback* fb = scene().platform().feedback;
    if (feadback && fb) fb->Play(*feadback, &gameObject());
    if (OnBuyedTimeWarpE.HasSubscribers()) OnBuyedTimeWarpE.Raise(WarpHours);
}
