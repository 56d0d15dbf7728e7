/*
 * Shows one reducer as either for sale or owned, and buys it on a tap. Price, ownership flag and
 * purchase come from the rules functions, so the panel keeps no state of its own about them.
 * updateData redraws from GameData on enabling, on start, on each UI update event and after a
 * purchase attempt.
 */
#include "ui/ReducerPanelUi.h"

#include "core/GameData.h"
#include "production/GameManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "ui/NumberFormatter.h"

std::optional<double> ReducerPanelUi::PriceOf(ReducerType type) { return rules::ReducerPrice(type); }

bool* ReducerPanelUi::FlagOf(GameData& data, ReducerType type) { return rules::ReducerFlag(data, type); }

void ReducerPanelUi::OnEnable() {
    connections_ += GameManager::OnUpdateUiE.Subscribe(this, &ReducerPanelUi::updateData);
    updateData();
}

void ReducerPanelUi::OnDisable() { connections_.Clear(); }

void ReducerPanelUi::Start() { updateData(); }

// Missing game data or an unknown reducer counts as not owned.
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
        // The button should be active exactly when the reducer is not owned, so equal values mean
        // it is in the wrong state; SetActive runs just for that change.
        if (b->gameObject().activeSelf() == have) b->gameObject().SetActive(!have);
        // Having exactly the price is enough.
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
    // Owned already, or a tap after the diamonds fell short (the button follows them once per
    // tick): nothing bought, and the panel does not pretend it was.
    if (!rules::BuyReducer(*gameData, reducerType)) {
        updateData();
        return;
    }
    engine::Feedback* fb = scene().platform().feedback;
    if (feadback && fb) fb->Play(*feadback, &gameObject());
    // Swaps the button for the owned label at once instead of at the next update event.
    updateData();
}
