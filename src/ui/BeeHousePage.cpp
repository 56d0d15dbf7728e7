/*
 * Chooses which stock panels the page shows and hands each one its slot number; the panels draw
 * themselves. Both entry points fill the page's pop-in list through ShowPanels and then initialise
 * the panels. The single view also opens the page or replays its fade-in, while the view of every
 * slot relies on the caller having done so.
 */
#include "ui/BeeHousePage.h"

#include <string>

#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "ui/BeeStockSlotUi.h"
#include "ui/GuiController.h"
#include "ui/UiPage.h"

namespace {

// Slot 3 gives "Slot 3". A translation that lost its {0} gets the number appended, so the slot is
// still named.
std::string SlotCaption(const engine::Scene& scene, int slotId) {
    const engine::Localization* loc = scene.platform().localization;
    std::string text = loc ? loc->Translate("Slot {0}") : "Slot {0}";
    const std::string number = std::to_string(slotId);
    const size_t at = text.find("{0}");
    return at == std::string::npos ? text + " " + number : text.replace(at, 3, number);
}

engine::GameObject* PanelObject(const engine::Ref<BeeStockSlotUi>& ui) { return ui ? &ui->gameObject() : nullptr; }

}  // namespace

// The list is cleared first, or the panels of the previous view would pop in as well. Without a
// page nothing would reveal the panels later, so they are switched on directly.
void BeeHousePage::ShowPanels(bool single) {
    UiPage* page = _uiPage.Get();
    if (page) page->items.clear();
    auto show = [page](engine::GameObject* o, bool on) {
        if (!o) return;
        // Shown panels pop in after the fade-in (the page's items routine shows them).
        if (o->activeSelf()) o->SetActive(false);
        if (on && page) page->items.push_back(o->handle());
        if (on && !page) o->SetActive(true);
    };
    show(PanelObject(stockUi), single);
    for (const auto& ui : stockUis) show(PanelObject(ui), !single);
}

void BeeHousePage::Init(int slotId) {
    BeeStockSlotUi* ui = stockUi.Get();
    if (!ui) {
        engine::Log::Warnf("BeeHousePage: no panel to show bee stock slot {} in", slotId);
        return;
    }
    // This must precede the fade-in, which works from the list built here.
    ShowPanels(true);
    if (gameObject().activeInHierarchy()) {
        if (UiPage* page = _uiPage.Get()) page->FadeIn();
    } else if (GuiController* gui = GuiController::Find(scene())) {
        gui->OpenBeeHousePage();
    }
    if (engine::Text* t = lbl_Slot.Get()) t->text = SlotCaption(scene(), slotId);
    ui->Init(slotId);
}

// Slots count from 1 and the array from 0, so slot 4 is drawn by stockUis[3]. A missing panel is
// logged and the remaining slots are still filled.
void BeeHousePage::Init() {
    ShowPanels(false);
    for (int slot = 1; slot <= static_cast<int>(stockUis.size()); ++slot) {
        if (BeeStockSlotUi* ui = stockUis[static_cast<size_t>(slot - 1)].Get()) {
            ui->Init(slot);
        } else {
            engine::Log::Warnf("BeeHousePage: no panel for bee stock slot {}", slot);
        }
    }
}
