/*
 * Writes six figures from GameData into their labels each time GameManager raises its UI event.
 * Enabling the page only subscribes, so the labels keep their old text until the next event.
 */
#include "ui/SettingsPage.h"

#include "core/GameData.h"
#include "production/GameManager.h"
#include "engine/Ui.h"
#include "ui/NumberFormatter.h"

void SettingsPage::OnEnable() { connections_ += GameManager::OnUpdateUiE.Subscribe(this, &SettingsPage::UpdateTexte); }

void SettingsPage::OnDisable() { connections_.Clear(); }

void SettingsPage::UpdateTexte() {
    if (!_gameData) return;
    const GameData& g = *_gameData;
    // A label that is not set is skipped.
    auto set = [](engine::Ref<engine::Text>& t, double v) {
        if (engine::Text* text = t.Get()) text->text = NumberFormatter::IdleNumbers(v);
    };
    set(bees, g.producedBees);
    set(HoneyPerMinute, g.HoneyRatePerMinute);
    set(BeesPerMinute, g.beesRatePerMinute);
    set(GoldPerMinute, g.MoneyRatePerMinute);
    set(GoldPerProduct, g.ProducedMoneyPerProduct);
    set(GoldAllTimes, g.ProducedMoneyAllTime);
}
