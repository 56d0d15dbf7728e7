/*
 * Turns the installed pumps into the honey capacity stored in GameData and rebuilds their scene
 * objects. Purchases of pumps and product changes lead to CreatePump, which recalculates before it
 * redraws, while a generator purchase leads to Calculate alone. Both read the shared slot list
 * afresh, so neither depends on an earlier result.
 */
#include "production/HoneypumpCalculator.h"

#include <cassert>

#include "core/Amount.h"
#include "core/GameData.h"
#include "core/Generator.h"
#include "engine/Log.h"
#include "production/HoneypumpData.h"
#include "core/HelperClass.h"
#include "production/ProductionPurchases.h"
#include "production/PumpSlotBase.h"

void HoneypumpCalculator::OnEnable() {
    connections_ += rules::OnChangeProductE.Subscribe(this, &HoneypumpCalculator::CreatePump);
    connections_ += rules::OnUpdateHoneypumpE.Subscribe(this, &HoneypumpCalculator::CreatePump);
    // A generator changes the multiplier but not which pumps stand in the slots, so the scene
    // needs no redraw.
    connections_ += rules::OnBuyGeneratorE.Subscribe(this, &HoneypumpCalculator::Calculate);
}

void HoneypumpCalculator::OnDisable() {
    connections_.Clear();
}

void HoneypumpCalculator::Start() {
    // A new game begins with pump 1 in the first slot.
    if (_honeypumpData->SlottListe.empty()) _honeypumpData->SlottListe.push_back({0, 1});
    Calculate();
    CreatePump();
}

void HoneypumpCalculator::Calculate() {
    assert(_gameData && _honeypumpData && "HoneypumpCalculator references not set");
    double sum = 0;
    for (const auto& slot : _honeypumpData->SlottListe) {
        if (const HoneyPump* pump = _honeypumpData->FindPump(slot.honeyPumpId)) {
            sum = amount::Add(sum, pump->anzahl);
        } else {
            // Content and panels make this impossible; count the slot as empty rather than guess.
            engine::Log::Warnf("pump slot {}: pump id {} has no catalogue entry, counted as empty", slot.id,
                               slot.honeyPumpId);
        }
    }
    // The multiplier starts at 1 and the generators' bonuses add up instead of compounding: pumps
    // of 60 and 120 with bonuses of 0.2 and 0.3 give 180 * 1.5 = 270.
    double m = 1;
    for (auto* gen : GeneratorList) m = amount::Add(m, gen->Calculate());
    _gameData->MaxProduceHoneyPerMinute = amount::Mul(sum, m);
    _gameData->PumpenMultiplier = m;
    Ergebnis = _gameData->MaxProduceHoneyPerMinute;
}

void HoneypumpCalculator::CreatePump() {
    Calculate();
    engine::Log::Info("pumpen neuzeichnen");
    // The old bases and pumps are cleared first, or each redraw would stack new objects on them.
    for (auto& pos : pumpSpawnPositions) {
        if (engine::GameObject* p = pos.Get()) HelperClass::CleanChildren(*p);
    }
    const auto& slots = _honeypumpData->SlottListe;
    auto position = [this](size_t i) -> engine::GameObject* {
        return i < pumpSpawnPositions.size() ? pumpSpawnPositions[i].Get() : nullptr;
    };
    // Bases go by list index and the pumps below by slot id, so a pump lands on its own base as
    // long as each id equals its index.
    for (size_t i = 0; i < slots.size(); ++i) {
        engine::GameObject* pos = position(i);
        if (!pos) {
            engine::Log::Warnf("pump slot {}: no spawn position, not drawn", i);
            continue;
        }
        if (!slotBaseTemplate) continue;
        engine::GameObject& base = scene().Instantiate(slotBaseTemplate, *pos);
        if (auto* s = base.GetComponent<PumpSlotBase>()) s->Init(static_cast<int>(i));
    }
    for (const auto& slot : slots) {
        // An empty slot keeps its bare base.
        if (slot.honeyPumpId < 1) continue;
        engine::GameObject* pos = slot.id >= 0 ? position(static_cast<size_t>(slot.id)) : nullptr;
        if (!pos) continue;  // reported above
        const auto k = static_cast<size_t>(slot.honeyPumpId);
        if (k >= pumpModelTemplates.size() || !pumpModelTemplates[k]) {
            engine::Log::Warnf("pump slot {}: no model for pump id {}, not drawn", slot.id, slot.honeyPumpId);
            continue;
        }
        scene().Instantiate(pumpModelTemplates[k], *pos);
    }
}
