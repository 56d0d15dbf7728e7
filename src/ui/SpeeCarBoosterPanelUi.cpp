#include "ui/SpeeCarBoosterPanelUi.h"

#include "core/GameData.h"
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
    // in between must not run the diamonds below zero.
    if (_gameData->Diamonds < Price) {
        engine::Log::Infof("convoy of {} cars: {} diamonds short, nothing bought", amountCars, Price - _gameData->Diamonds);
        updateData();
        return;
    }
    _gameData->Diamonds -= Price;
    if (engine::Button* b = BuyButton.Get()) b->interactable = false;
    if (GuiController* gui = _guiController.Get()) {
        gui->DeselectAllPannels();
        gui->DeselectAllModals();
    }
    engine::Feedback* fb = scene().platform().feedback;
    if (feadback && fb) fb->Play(*feadback, &gameObject());
    if (OnBuyedSpeedCarBonusE.HasSubscribers()) OnBuyedSpeedCarBonusE.Raise(amountCars);
}
