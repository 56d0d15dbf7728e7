#include "ui/DiamondBoosterPanel.h"

#include "core/GameData.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "production/GameManager.h"
#include "ui/NumberFormatter.h"

void DiamondBoosterPanel::OnEnable() {
    connections_ += GameManager::OnUpdateUiE.Subscribe(this, &DiamondBoosterPanel::updateData);
    // A page opened between two ticks shows the diamonds of now, not of the last tick.
    updateData();
}

void DiamondBoosterPanel::OnDisable() { connections_.Clear(); }

void DiamondBoosterPanel::Start() { updateData(); }

void DiamondBoosterPanel::updateData() {
    if (!_gameData) return;
    if (engine::Button* b = BuyButton.Get()) b->interactable = _gameData->Diamonds >= Price;
    if (engine::Text* t = lbl_Preis.Get()) t->text = NumberFormatter::IdleNumbers(Price);
}

void DiamondBoosterPanel::BuyButton_Clicked() {
    if (!_gameData) {
        engine::Log::Warnf("{} on {}: no game data; nothing bought", kind_, gameObject().Path());
        return;
    }
    // The button follows the diamonds once per tick; a tap after another booster spent them
    // in between buys nothing.
    const bool bought = Buy(*_gameData, [this] {
        if (engine::Button* b = BuyButton.Get()) b->interactable = false;
        OnPaid();
        engine::Feedback* fb = scene().platform().feedback;
        if (feadback && fb) fb->Play(*feadback, &gameObject());
    });
    if (!bought) updateData();
}
