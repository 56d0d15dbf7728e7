/*
 * Builds the list of pumps that beat the one in a given slot. Init opens the list, checks the slot
 * against the farm's record, resolves the installed pump, writes the caption and adds a row for
 * each pump with a higher id. Each row's HoneyPumpPanelUi receives the pump together with the
 * slot, and a closing line ends the list.
 */
#include "ui/BuyHoneyPumpPopUp.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Ui.h"
#include "production/HoneypumpData.h"
#include "ui/HoneyPumpPanelUi.h"
#include "ui/NumberFormatter.h"

void BuyHoneyPumpPopUp::Init(HoneyPumpSlott slott) {
    engine::GameObject* list = OpenList(_honeyData != nullptr, "BuyHoneyPumpPopUp", "pump record");
    if (!list) return;
    _slott = slott;

    const auto& slots = _honeyData->SlottListe;
    // Only the id is compared. The installed pump is taken from the slot passed in, not from the
    // record, so the caller must pass an up-to-date copy.
    const bool known = std::any_of(slots.begin(), slots.end(), [&](const HoneyPumpSlott& s) { return s.id == slott.id; });
    if (!known) engine::Log::Warnf("pump offers: the farm has no slot {}; nothing offered", slott.id);
    // A pump id of 0 or below means an empty slot and is not looked up, so it causes no warning.
    const HoneyPump* installed = slott.honeyPumpId > 0 ? _honeyData->FindPump(slott.honeyPumpId) : nullptr;
    if (slott.honeyPumpId > 0 && !installed) {
        engine::Log::Warnf("pump offers: slot {} holds pump id {}, which the game does not have; offered as empty", slott.id,
                           slott.honeyPumpId);
    }
    // With 0 as the fallback, an empty slot or an unknown pump is offered each pump with a
    // positive id.
    const int installedId = installed ? installed->id : 0;

    if (engine::Text* t = lbl_Slott.Get()) {
        std::string line = Tr("Slot {0}");
        // Slot ids count from 0 and the player sees them from 1: id 0 reads "Slot 1". The log
        // messages keep the raw id.
        if (const size_t at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, std::to_string(slott.id + 1));
        line += installed ? " · " + Tr(installed->pumpName) + " · " + NumberFormatter::IdleNumbers(installed->anzahl) + "/min."
                          : " · " + Tr("Empty slot");
        t->text = std::move(line);
    }

    if (known) {
        for (const HoneyPump& pump : _honeyData->HoneyPumps) {
            // Better means a higher id, so new pumps must be numbered in order of quality. With
            // pump 2 installed the offers start at pump 3.
            if (pump.id <= installedId) continue;
            // Not "PumpN": the farm's pump models are named so.
            engine::GameObject& row = AddOffer(*list, "PumpOffer" + std::to_string(pump.id));
            if (auto* offer = row.GetComponentInChildren<HoneyPumpPanelUi>()) {
                offer->Init(pump, slott);
            } else {
                engine::Log::Warn("BuyHoneyPumpPopUp: the offer template has no HoneyPumpPanelUi");
            }
        }
    }
    CloseList(*list, !known     ? "This slot is not on the farm."
                     : offers() ? "That is every pump: nothing better follows."
                                : "This slot holds the best pump. Nothing better follows.");
}
