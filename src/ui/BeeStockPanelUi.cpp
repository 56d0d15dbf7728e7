/*
 * Fills one offer row and carries out its purchase. Init looks up the stock, computes the reduced
 * price and the gain over what the slot holds now, and leaves the button state to the base class.
 * Button_Click uses the ids that Init stored, so Init has to run first. The static text helpers
 * also serve the popup's caption and the slot panel.
 */
#include "ui/BeeStockPanelUi.h"

#include "core/GameData.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "production/BeestockData.h"
#include "ui/NumberFormatter.h"
#include "ui/ScreenTransition.h"

namespace {

std::string Tr(const engine::Scene& scene, const std::string& term) {
    const engine::Localization* loc = scene.platform().localization;
    return loc ? loc->Translate(term) : term;
}

}  // namespace

double BeeStockPanelUi::PriceAfterReducers(const GameData& data, double catalogPrice) {
    return rules::StockPriceAfterReducers(data, catalogPrice);
}

// The limit is 999.5 rather than 1000, so 999.7 already takes the short notation instead of being
// treated as a number below a thousand.
std::string BeeStockPanelUi::BeeCount(double bees) {
    return bees < 999.5 ? NumberFormatter::NumberOnly(bees) : NumberFormatter::IdleNumbers(bees);
}

std::string BeeStockPanelUi::GainText(const engine::Scene& scene, double gain) {
    std::string text = Tr(scene, "+{0} more bees");
    const std::string value = BeeCount(gain);
    const size_t at = text.find("{0}");
    return at == std::string::npos ? "+" + value + " " + text : text.replace(at, 3, value);
}

// The ids are stored before the checks. If the stock is missing from the catalogue, a later tap
// fails the same lookup in Button_Click and buys nothing. The slot number is not checked here; the
// popup creates offers only for slots 1 to 4.
void BeeStockPanelUi::Init(int beestock_Id, int slottNr) {
    slotNr = slottNr;
    beestockId = beestock_Id;
    const BeeStock* item = _beeStockData ? _beeStockData->StockAt(beestock_Id) : nullptr;
    if (!item || !gameData) {
        engine::Log::Warnf("BeeStockPanelUi on {}: no stock {} in the catalogue or no game data; the offer stays empty",
                           gameObject().Path(), beestock_Id);
        return;
    }
    price = PriceAfterReducers(*gameData, item->price);
    if (engine::Text* t = lbl_Title.Get()) t->text = Tr(scene(), item->stockName);
    // The plain capacity: the generator bonus belongs to the slot panel, not to the offer.
    if (engine::Text* t = lbl_Anzahl.Get()) t->text = BeeCount(item->anzahl);
    if (engine::Text* t = lbl_Preis.Get()) t->text = NumberFormatter::IdleNumbers(price);
    if (engine::Text* t = lbl_Gain.Get()) {
        // The gain is the difference in plain capacity: a stock of 500 offered to a slot holding
        // 50 shows 450 more. When the current level is not in the catalogue it counts as 0 bees,
        // so the full capacity is shown.
        const BeeStock* now = _beeStockData->StockAt(_beeStockData->LevelInSlot(slottNr));
        t->text = GainText(scene(), item->anzahl - (now ? now->anzahl : 0));
    }
    if (engine::Image* i = image.Get()) i->sprite = item->sprite;
    // Comes after the price is set, so the button is refreshed for this offer and not for the
    // values of an earlier one.
    UpdateButton();
}

void BeeStockPanelUi::Button_Click() {
    if (!gameData || !_beeStockData || !_beeStockData->StockAt(beestockId)) {
        engine::Log::Warnf("BeeStockPanelUi on {}: no game data or no stock {}; nothing bought", gameObject().Path(), beestockId);
        return;
    }
    // The overlay follows the money only once per tick; a tap in between buys nothing.
    const bool bought = rules::BuyStock(*gameData, *_beeStockData, beestockId, slotNr, [this] {
        PlayFeedback();
        if (engine::GameObject* overlay = BgOverlay.Get()) overlay->SetActive(true);
    });
    if (!bought) {
        UpdateButton();
        return;
    }
    // The popup is looked up by name in the scene, so its object must keep the name in kPopUpName;
    // otherwise the purchase goes through but the popup stays open.
    if (engine::GameObject* popUp = scene().Find(kPopUpName)) {
        // With its exit when it has one; the other offers stop taking taps at once either way.
        if (auto* t = popUp->GetComponent<ScreenTransition>()) {
            t->Close();
        } else {
            popUp->SetActive(false);
        }
    }
}
