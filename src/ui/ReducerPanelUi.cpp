#include "ui/ReducerPanelUi.h"

#include "core/GameData.h"
#include "production/GameManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "ui/NumberFormatter.h"

std::optional<double> ReducerPanelUi::PriceOf(ReducerType type) {
    switch (type) {
        case ReducerType::Research: return 2000;
        case ReducerType::HoneyPump: return 1000;
        case ReducerType::BeeStock: return 1500;
    }
    return std::nullopt;
}

bool* ReducerPanelUi::FlagOf(GameData& data, ReducerType type) {
    switch (type) {
        case ReducerType::Research: return &data.reducePreisForResearch;
        case ReducerType::HoneyPump: return &data.reducePresForHoneypump;
        case ReducerType::BeeStock: return &data.reducePreisForBeeStock;
    }
    return nullptr;
}

void ReducerPanelUi::OnEnable() {
    connections_ += GameManager::OnUpdateUiE.Subscribe(this, &ReducerPanelUi::updateData);
    updateData();
}

void ReducerPanelUi::OnDisable() { connections_.Clear(); }

void ReducerPanelUi::Start() { updateData(); }

bool ReducerPanelUi::owned() const {
    const bool* flag = gameData ? FlagOf(*gameData, reducerType) : nullptr;
    return flag && *flag;
}

void ReducerPanelUi::updateData() {
    const std::optional<double> price = PriceOf(reducerType);
    // A panel without a known reducer keeps what the scene gave it.
    if (!gameData || !price) return;
    const bool have = owned();
    if (engine::Button* b = BuyButton.Get()) {
        if (b->gameObject().activeSelf() == have) b->gameObject().SetActive(!have);
        b->interactable = gameData->Diamonds >= *price;
    }
    if (engine::Text* t = lbl_Gekauft.Get()) {
        if (t->gameObject().activeSelf() != have) t->gameObject().SetActive(have);
    }
    if (engine::Text* t = lbl_Preis.Get()) t->text = NumberFormatter::IdleNumbers(*price);
}

void ReducerPanelUi::BuyButton_Clicked() {
    const std::optional<double> price = PriceOf(reducerType);
    bool* flag = gameData ? FlagOf(*gameData, reducerType) : nullptr;
    if (!price || !flag) {
        engine::Log::Warnf("ReducerPanelUi on {}: no game data or an unknown reducer {}; nothing bought", gameObject().Path(),
                           static_cast<int>(reducerType));
        return;
    }
    // Owned for good: a second purchase would only take the diamonds.
    if (*flag) {
        updateData();
        return;
    }
    // The button follows the diamonds once per tick; a tap in between buys nothing and the
    // panel does not pretend it did.
    if (gameData->Diamonds < *price) {
        engine::Log::Infof("reducer {}: {} diamonds short, nothing bought", static_cast<int>(reducerType), *price - gameData->Diamonds);
        updateData();
        return;
    }
    *flag = true;
    gameData->Diamonds -= *price;
    engine::Feedback* fb = scene().platform().feedback;
    if (feadback && fb) fb->Play(*feadback, &gameObject());
    updateData();
}
