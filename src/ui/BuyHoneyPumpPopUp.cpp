#include "ui/BuyHoneyPumpPopUp.h"

#include <algorithm>
#include <string>

#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "production/HoneypumpData.h"
#include "core/HelperClass.h"
#include "ui/HoneyPumpPanelUi.h"
#include "ui/NumberFormatter.h"

namespace {

std::string Tr(const engine::Scene& scene, const std::string& term) {
    const engine::Localization* loc = scene.platform().localization;
    return loc ? loc->Translate(term) : term;
}

}  // namespace

void BuyHoneyPumpPopUp::Init(HoneyPumpSlott slott) {
    engine::GameObject* list = content.Get();
    if (!list || !_honeyData || !offerRowTemplate) {
        engine::Log::Warn("BuyHoneyPumpPopUp: no list, offer template or pump record; the popup stays empty");
        return;
    }
    HelperClass::CleanChildren(*list);
    // Every visit starts at the top of the list.
    if (engine::GameObject* view = list->parent()) {
        if (auto* sv = view->GetComponent<engine::ScrollView>()) sv->scrollPosition = 0;
    }
    _slott = slott;

    const auto& slots = _honeyData->SlottListe;
    const bool known = std::any_of(slots.begin(), slots.end(), [&](const HoneyPumpSlott& s) { return s.id == slott.id; });
    if (!known) engine::Log::Warnf("pump offers: the farm has no slot {}; nothing offered", slott.id);
    const HoneyPump* installed = slott.honeyPumpId > 0 ? _honeyData->FindPump(slott.honeyPumpId) : nullptr;
    if (slott.honeyPumpId > 0 && !installed) {
        engine::Log::Warnf("pump offers: slot {} holds pump id {}, which the game does not have; offered as empty", slott.id,
                           slott.honeyPumpId);
    }
    const int installedId = installed ? installed->id : 0;

    if (engine::Text* t = lbl_Slott.Get()) {
        std::string line = Tr(scene(), "Slot {0}");
        if (const size_t at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, std::to_string(slott.id + 1));
        line += installed ? " · " + Tr(scene(), installed->pumpName) + " · " + NumberFormatter::IdleNumbers(installed->anzahl) + "/min."
                          : " · " + Tr(scene(), "Empty slot");
        t->text = std::move(line);
    }

    float h = kListMargin;
    int offers = 0;
    if (known) {
        for (const HoneyPump& pump : _honeyData->HoneyPumps) {
            if (pump.id <= installedId) continue;
            engine::GameObject& row = scene().Instantiate(offerRowTemplate, *list);
            // Not "PumpN": the farm's pump models are named so.
            row.SetName("PumpOffer" + std::to_string(pump.id));
            if (auto* offer = row.GetComponentInChildren<HoneyPumpPanelUi>()) {
                offer->Init(pump, slott);
            } else {
                engine::Log::Warn("BuyHoneyPumpPopUp: the offer template has no HoneyPumpPanelUi");
            }
            h += kRowHeight;
            ++offers;
        }
    }
    if (endRowTemplate) {
        engine::GameObject& end = scene().Instantiate(endRowTemplate, *list);
        end.SetName("EndRow");
        if (auto* t = end.GetComponentInChildren<engine::Text>()) {
            t->text = Tr(scene(), !known    ? "This slot is not on the farm."
                                  : offers ? "That is every pump: nothing better follows."
                                           : "This slot holds the best pump. Nothing better follows.");
        }
        h += kEndRowHeight;
    }
    if (auto* rt = list->rect()) rt->sizeDelta.y = h + kListMargin;
}
