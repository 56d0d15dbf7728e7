#include "ui/SpeeCarBoosterPanelUi.h"

#include "core/GameData.h"
#include "core/Purchases.h"
#include "production/GameManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "ui/GuiController.h"
#include "ui/NumberFormatter.h"

SpeeCarBoosterPanelUi::SpeeCarBoosterPanelUi(GameData& data, GuiController& gui) : _gameData(&data), _guiController(&gui) {}

void SpeeCarBoosterPanelUi::OnEnable() {
    connections_ += GameManager::OnUpdateUiE.Subscribe(this, &SpeeCarBoosterPanelUi::updateData);
    // A page opened between two ticks shows the diamonds of now, not of the last tick.
    updateData();
}

void SpeeCarBoosterPanelUi::OnDisable() { connections_.Clear(); }

void SpeeCarBoosterPanelUi::Start() { updateData(); }

void SpeeCarBoosterPanelUi::updateData() {
    if (!_gameData) return;
    if (engine::Button* b = BuyButton.Get()) b->interactable = _gameData->Diamonds >= Price;
    if (engine::Text* t = lbl_Preis.Get()) t->text = NumberFormatter::IdleNumbers(Price);
}

void SpeeCarBoosterPanelUi::BuyButton_Clicked() {
    if (!_gameData) {
        engine::Log::Warnf("SpeeCarBoosterPanelUi on {}: no game data; nothing bought", gameObject().Path());
        return;
    }
    // The button follows the diamonds once per tick; a tap after another booster spent them
    // in between buys nothing.
    const bool bought = rules::BuySpeedCars(*_gameData, amountCars, Price, [this] {
        if (engine::Button* b = BuyButton.Get()) b->interactable = false;
        // Every screen closes, so the convoy is in view.
        if (GuiController* gui = _guiController.Get()) {
            gui->DeselectAllPannels();
            gui->DeselectAllModals();
        }
        engine::Feedback* fb = scene().platform().feedback;
        if (feadback && fb) fb->Play(*feadback, &gameObject());
    });
    if (!bought) updateData();
}
