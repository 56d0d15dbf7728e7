/*
 * Fills one row of the pump page from a slot. Init looks the slot's pump up in the pump record,
 * keeps a copy in honeypump, and chooses from it both the texts and whether the button or maxPanel
 * shows. It also stores the slot, which BtnShow_OnClick hands to the popup, so a tap works on the
 * slot as it was at the last Init.
 */
#include "ui/HoneyPumpSlottUi.h"

#include <algorithm>
#include <string>

#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "production/HoneypumpData.h"
#include "ui/GuiController.h"
#include "ui/NumberFormatter.h"

namespace {

std::string Tr(const engine::Scene& scene, const std::string& term) {
    const engine::Localization* loc = scene.platform().localization;
    return loc ? loc->Translate(term) : term;
}

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.Get()) t->text = std::move(text);
}

}  // namespace

void HoneyPumpSlottUi::Init(HoneyPumpSlott pump) {
    honeyPumpSlott = pump;
    // Cleared first so that a second Init with an empty slot cannot keep the former pump.
    honeypump.reset();
    std::string slotName = Tr(scene(), "Slot {0}");
    // Slot ids are shown counting from one, so id 0 reads "Slot 1"; a translation without the
    // placeholder stays as it is.
    if (const size_t at = slotName.find("{0}"); at != std::string::npos) slotName.replace(at, 3, std::to_string(pump.id + 1));
    SetText(lbl_Slott, slotName);

    if (pump.honeyPumpId > 0 && _honeyData) {
        if (const HoneyPump* p = _honeyData->FindPump(pump.honeyPumpId)) {
            honeypump = *p;
        } else {
            engine::Log::Warnf("pump page: slot {} holds pump id {}, which the game does not have; shown as empty", pump.id,
                               pump.honeyPumpId);
        }
    }

    bool better = false;
    if (_honeyData) {
        // Better means a higher id; capacity is not compared. An empty slot counts as 0, so a pump
        // with id 1 already qualifies, while with id 3 installed it takes an id of 4 or more.
        const int installedId = honeypump ? honeypump->id : 0;
        better = std::any_of(_honeyData->HoneyPumps.begin(), _honeyData->HoneyPumps.end(),
                             [installedId](const HoneyPump& p) { return p.id > installedId; });
    }
    if (honeypump) {
        SetText(lbl_Title, Tr(scene(), honeypump->pumpName));
        SetText(lbl_Anzahl, NumberFormatter::NumberOnly(honeypump->anzahl) + "/min.");
        if (engine::Image* i = image.Get()) i->sprite = honeypump->sprite;
        SetText(lbl_Button, Tr(scene(), "Upgrade"));
    } else {
        SetText(lbl_Title, Tr(scene(), "Empty slot"));
        SetText(lbl_Anzahl, NumberFormatter::NumberOnly(0) + "/min.");
        if (engine::Image* i = image.Get(); i && !emptySprite.empty()) i->sprite = emptySprite;
        SetText(lbl_Button, Tr(scene(), "Buy a pump"));
    }
    // With the best pump in place the popup would have nothing to offer.
    if (engine::Button* b = button.Get()) b->gameObject().SetActive(better);
    if (engine::GameObject* m = maxPanel.Get()) m->SetActive(!better);
}

void HoneyPumpSlottUi::BtnShow_OnClick() {
    if (GuiController* gui = GuiController::Find(scene())) gui->ShowBuyHoneyPumpPopUp(honeyPumpSlott);
}
