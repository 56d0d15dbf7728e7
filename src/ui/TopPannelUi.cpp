/*
 * Fills the top bar from the game, product and prestige data. While enabled, the UI update and
 * produce button events rewrite the amounts and then the piggy bank's look, whereas the two
 * pictures follow the product and prestige events. Start runs all of it once, so the bar does not
 * wait for an event. A missing data object skips the parts that read it.
 */
#include "ui/TopPannelUi.h"

#include "core/GameData.h"
#include "core/PiggyBank.h"
#include "production/GameManager.h"
#include "engine/Ui.h"
#include "production/PrestigeData.h"
#include "production/ProductData.h"
#include "ui/NumberFormatter.h"
#include "ui/PrestigePanelUi.h"
#include "ui/ProduceButtonUi.h"
#include "ui/ProductPanelUi.h"

void TopPannelUi::OnEnable() {
    connections_ += GameManager::OnUpdateUiE.Subscribe(this, &TopPannelUi::ReciveUpdateUiE);
    connections_ += ProduceButtonUi::OnProduceButtonClickE.Subscribe(this, &TopPannelUi::ReciveUpdateUiE);
    connections_ += ProductPanelUi::OnChangeProductE.Subscribe(this, &TopPannelUi::UpdateProductSprite);
    connections_ += PrestigePanelUi::OnUpgradePrestigeE.Subscribe(this, &TopPannelUi::UpdateBeeSprite);
}

void TopPannelUi::OnDisable() { connections_.Clear(); }

void TopPannelUi::Start() {
    UpdateProductSprite();
    ReciveUpdateUiE();
    UpdateBeeSprite();
}

void TopPannelUi::ReciveUpdateUiE() {
    if (!_gameData) return;
    const GameData& g = *_gameData;
    auto set = [](engine::Ref<engine::Text>& t, std::string s) {
        if (engine::Text* text = t.Get()) text->SetFitted(std::move(s));  // a long amount gets a smaller font
    };
    // The choice is made on the unrounded count: 999.5 bees show as "1000".
    set(EmployeesTxt, g.producedBees < 1000 ? NumberFormatter::NumberOnly(g.producedBees) : NumberFormatter::IdleNumbers(g.producedBees));
    set(MoneyTxt, NumberFormatter::IdleNumbers(g.Money));
    set(MoneyPerSecondTxt, NumberFormatter::IdleNumbers(g.MoneyRatePerTick) + "/s.");
    set(MineralsPerMinuteTxt, NumberFormatter::IdleNumbers(g.HoneyRatePerMinute));
    set(DiamantenTxt, NumberFormatter::IdleNumbers(g.Diamonds));
    set(DiamonPiggyBank, NumberFormatter::IdleNumbers(g.DiamondPiggyBank));
    UpdatePiggyBankFull();
}

// Acts on a change of state alone. If it ran on every refresh, the second pass while full would
// save fullColor as the normal colour, and the bank would stay tinted once it had room again.
// Without game data or a bank it counts as not full.
void TopPannelUi::UpdatePiggyBankFull() {
    const bool full = _gameData && _piggyBank && _piggyBank->IsFull(*_gameData);
    if (full == shownFull_) return;
    shownFull_ = full;
    // The colours it had with room are kept for when it has room again.
    if (engine::Text* t = DiamonPiggyBank.Get()) {
        if (full) valueColor_ = t->color;
        t->color = full ? fullColor : valueColor_;
    }
    if (engine::Text* t = PiggyLbl.Get()) {
        if (full) captionColor_ = t->color;
        t->color = full ? fullColor : captionColor_;
        t->SetTerm(scene().platform().localization, full ? "full" : "bank");
    }
}

void TopPannelUi::UpdateProductSprite() {
    if (!_productData) return;
    for (const HoneyProduct& p : _productData->honeyProductList) {
        // The first entry with the slotted id wins; when none matches, the old picture stays.
        if (p.id == _productData->ProductIdInSlott) {
            if (engine::Image* img = HoneyproductImage.Get()) img->sprite = p.sprite;
            return;
        }
    }
}

void TopPannelUi::UpdateBeeSprite() {
    // Comes before the prestige check, so the product picture is refreshed even without prestige
    // data.
    UpdateProductSprite();
    if (!_prestigeData) return;
    for (const PrestigeLevel& l : _prestigeData->prestigeLevelList) {
        if (l.id == _prestigeData->prestigeIdInSlott) {
            if (engine::Image* img = BeeImage.Get()) img->sprite = l.sprite;
            return;
        }
    }
}
