/*
 * Draws one stock slot and redraws it after each purchase event while the panel is enabled. Init
 * sets the slot number, and Calculate reads the slot's level, copies the matching stock and
 * rewrites the labels, picture and button from that copy. An empty slot returns early with the
 * neutral look, and a filled one adds the generator bonus. The button only asks the screen
 * controller for the popup; the new stock arrives through the event.
 */
#include "ui/BeeStockSlotUi.h"

#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "production/BeestockData.h"
#include "ui/BeeStockPanelUi.h"
#include "ui/GuiController.h"

namespace {

std::string Tr(const engine::Scene& scene, const std::string& term) {
    const engine::Localization* loc = scene.platform().localization;
    return loc ? loc->Translate(term) : term;
}

void SetText(const engine::Ref<engine::Text>& r, std::string text) {
    if (engine::Text* t = r.Get()) t->text = std::move(text);
}

void SetTerm(const engine::Ref<engine::Text>& r, const engine::Scene& scene, const std::string& term) {
    if (engine::Text* t = r.Get()) t->SetTerm(scene.platform().localization, term);
}

// The caption is green while it tells of a bonus.
constexpr engine::Color kCaptionColor{128 / 255.f, 86 / 255.f, 44 / 255.f, 1};
constexpr engine::Color kBonusColor{46 / 255.f, 125 / 255.f, 50 / 255.f, 1};

// Skips SetActive when the state already matches, so a redraw does not switch the object again.
void Show(engine::GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}

}  // namespace

BeeStockSlotUi::BeeStockSlotUi(BeestockData& stocks, GuiController& gui) : _beeStockData(&stocks), guiController(&gui) {}

// Slot number 0 means Init has not run yet, so there is nothing to draw.
void BeeStockSlotUi::OnEnable() {
    connections_ += BeeStockPanelUi::OnBuyBeestockUiE.Subscribe(this, &BeeStockSlotUi::Calculate);
    // The upgrades may have changed the bonus since the page was last open.
    if (SlottNr != 0) Calculate();
}

// Dropping the connections stops purchases from redrawing a closed panel; OnEnable subscribes
// again and catches up.
void BeeStockSlotUi::OnDisable() { connections_.Clear(); }

// Works on a hidden panel too: the number is kept, and OnEnable recalculates when the panel
// appears.
void BeeStockSlotUi::Init(int slottId) {
    SlottNr = slottId;
    Calculate();
}

void BeeStockSlotUi::Calculate() {
    if (!_beeStockData) {
        engine::Log::Warnf("BeeStockSlotUi on {}: no stock record; the panel stays empty", gameObject().Path());
        return;
    }
    if (SlottNr >= 1 && SlottNr <= 4) {
        const int level = _beeStockData->LevelInSlot(SlottNr);
        if (const BeeStock* s = _beeStockData->StockAt(level)) {
            beeStock = *s;
        } else {
            // A save from other content: shown as the empty slot it counts as.
            engine::Log::Warnf("bee stock slot {}: level {} is outside the catalogue, shown as empty", SlottNr, level);
            beeStock = BeeStock{};
        }
    }
    // Amount and picture are reset first because the empty branch returns without setting them,
    // and the panel may have shown a filled slot before.
    SetText(lbl_Amount, "0");
    if (engine::Image* i = image.Get()) i->sprite = fallback;

    const bool empty = beeStock.level <= 0;
    // The last catalogue entry is the biggest: with five entries, counted from level 0, level 4
    // gives 4 + 1 >= 5. An empty slot is excluded, since with a single entry it would pass the
    // same test and lose its Build button.
    const bool biggest = !empty && static_cast<size_t>(beeStock.level) + 1 >= _beeStockData->beeStocks.size();
    SetTerm(lbl_Name, scene(), empty ? "Empty slot" : beeStock.stockName);
    SetTerm(lbl_Button, scene(), empty ? "Build" : "Upgrade");
    if (engine::Button* b = btnUpdate.Get()) Show(&b->gameObject(), !biggest);
    Show(maxPanel.Get(), biggest);
    if (empty) {
        // An earlier stock may have left the caption green, so the colour is set back here too.
        if (engine::Text* t = lbl_Bonus.Get()) t->color = kCaptionColor;
        SetTerm(lbl_Bonus, scene(), "bees");
        return;
    }

    const double m = _beeStockData->TotalMultiplier;
    // With a multiplier of 1.5 and 200 bees the bonus is 300 - 200 = 100, and the amount shows
    // 300. A multiplier of 1 or less gives no bonus, so the panel never shows fewer bees than the
    // stock's own capacity.
    const double bonus = m > 1 ? m * beeStock.anzahl - beeStock.anzahl : 0;
    SetText(lbl_Amount, BeeStockPanelUi::BeeCount(bonus + beeStock.anzahl));
    if (engine::Image* i = image.Get()) i->sprite = beeStock.sprite;
    if (engine::Text* t = lbl_Bonus.Get()) t->color = bonus > 0 ? kBonusColor : kCaptionColor;
    if (bonus > 0) {
        std::string text = Tr(scene(), "bees, {0} from upgrades");
        // The plus sign is part of the inserted value, so the translated text should not bring its
        // own: "bees, +100 from upgrades".
        const std::string value = "+" + BeeStockPanelUi::BeeCount(bonus);
        const size_t at = text.find("{0}");
        SetText(lbl_Bonus, at == std::string::npos ? text + " " + value : text.replace(at, 3, value));
    } else {
        SetTerm(lbl_Bonus, scene(), "bees");
    }
}

// The wired controller comes first and a scene search is the fallback; with neither, the tap does
// nothing.
void BeeStockSlotUi::BtnUpdate_OnClick() {
    GuiController* gui = guiController.Get();
    if (!gui) gui = GuiController::Find(scene());
    if (gui) gui->ShowBuyBeeStockPopUp(SlottNr);
}
