/*
 * Shows one pump offered for one slot and buys it on a tap. Init has to run first, because
 * Button_Click takes the pump id and the slot id from what it stored.
 */
#include "ui/HoneyPumpPanelUi.h"

#include "core/GameData.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "production/HoneypumpData.h"
#include "ui/NumberFormatter.h"

void HoneyPumpPanelUi::Init(HoneyPump pump, HoneyPumpSlott slott) {
    honeyPump = std::move(pump);
    _slott = slott;
    // This price is for display; the purchase below is given ids and no price.
    price = gameData ? PriceAfterReducers(*gameData, honeyPump.price) : honeyPump.price;
    const engine::Localization* loc = scene().platform().localization;
    if (engine::Text* t = lbl_Title.Get()) t->SetTerm(loc, honeyPump.pumpName);
    if (engine::Text* t = lbl_Anzahl.Get()) t->text = NumberFormatter::IdleNumbers(honeyPump.anzahl);
    if (engine::Text* t = lbl_Preis.Get()) t->text = NumberFormatter::IdleNumbers(price);
    if (engine::Text* t = lbl_Gain.Get()) {
        // The gain is measured against the pump now in the slot. An offer of 500 over a pump of
        // 200 gives 300; with no pump found the full 500 counts.
        const HoneyPump* now = _honeyData && _slott.honeyPumpId > 0 ? _honeyData->FindPump(_slott.honeyPumpId) : nullptr;
        t->text = GainText(honeyPump.anzahl - (now ? now->anzahl : 0), loc);
    }
    if (engine::Image* i = image.Get()) i->sprite = honeyPump.sprite;
    UpdateButton();
}

double HoneyPumpPanelUi::PriceAfterReducers(const GameData& data, double catalogPrice) {
    return rules::PumpPriceAfterReducers(data, catalogPrice);
}

std::string HoneyPumpPanelUi::GainText(double gain, const engine::Localization* loc) {
    const char* term = "+{0}/min. capacity";
    std::string text = loc ? loc->Translate(term) : std::string(term);
    const std::string value = NumberFormatter::IdleNumbers(gain);
    const size_t at = text.find("{0}");
    // A translation that lost its {0} still shows the number, put in front as in "+300 " followed
    // by the text.
    return at == std::string::npos ? "+" + value + " " + text : text.replace(at, 3, value);
}

void HoneyPumpPanelUi::Button_Click() {
    if (!gameData || !_honeyData) {
        engine::Log::Warnf("HoneyPumpPanelUi on {}: no game data or pump record; nothing bought", gameObject().Path());
        return;
    }
    // Feedback is passed in as a callback, so its moment is chosen by the purchase and not by this
    // method.
    const bool bought = rules::BuyPump(*gameData, *_honeyData, honeyPump.id, _slott.id, [this] { PlayFeedback(); });
    // A refused purchase leaves the popup open and only refreshes the button.
    if (!bought) {
        UpdateButton();
        return;
    }
    if (engine::GameObject* popUp = scene().Find(kPopUpName)) popUp->SetActive(false);
}
