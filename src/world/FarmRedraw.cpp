/*
 * Compares the models standing at the farm's positions with the slot and stock records, and has a
 * calculator draw again only where they differ. Each event leads to Check, which reads the scene
 * through At, so no separate copy of what was drawn has to be kept up to date.
 */
#include "world/FarmRedraw.h"

#include <array>

#include "production/GameManager.h"
#include "production/BeestockCalculator.h"
#include "production/BeestockData.h"
#include "production/HoneypumpCalculator.h"
#include "production/HoneypumpData.h"
#include "ui/GeneratorUi.h"
#include "ui/PrestigePanelUi.h"
#include "world/DrawnModel.h"
#include "world/HoneyPumpSlott3d.h"

namespace {

// What stands at one position: a slot base (or not), and the id of the model on it (0: none).
struct Drawn {
    bool base = false;
    int model = 0;
};

// Reads a position from its direct children: a slot component marks the base, a DrawnModel gives
// the id. An empty position yields no base and id 0.
Drawn At(const engine::GameObject& pos) {
    Drawn d;
    for (const auto& child : pos.children()) {
        // A removed model can remain a child until its removal is carried out; counting it would
        // report the old drawing beside the new one.
        if (child->destroying()) continue;
        if (child->GetComponent<HoneyPumpSlott3d>()) d.base = true;
        if (const auto* m = child->GetComponent<DrawnModel>()) d.model = m->id;
    }
    return d;
}

}  // namespace

void FarmRedraw::OnEnable() {
    // Subscribed after the rate calculation, so it looks once the slot list has grown.
    connections_ += GeneratorUi::OnBuyGeneratorE.Subscribe(this, &FarmRedraw::Check);
    connections_ += GameManager::OnUpdateUiE.Subscribe(this, &FarmRedraw::Check);
    connections_ += PrestigePanelUi::OnUpgradePrestigeE.Subscribe(this, &FarmRedraw::Check);
}

void FarmRedraw::OnDisable() { connections_.Clear(); }

void FarmRedraw::Start() { Check(); }

void FarmRedraw::Check() {
    // The match functions return true when their calculator is gone, so the pointer is only
    // followed when it exists.
    if (!PumpsMatch()) pumps->CreatePump();
    if (!StocksMatch()) stocks->CreateBeestock();
}

bool FarmRedraw::PumpsMatch() const {
    const HoneypumpCalculator* calc = pumps.Get();
    if (!calc || !calc->_honeypumpData) return true;
    const auto& slots = calc->_honeypumpData->SlottListe;
    for (size_t i = 0; i < calc->pumpSpawnPositions.size(); ++i) {
        const engine::GameObject* pos = calc->pumpSpawnPositions[i].Get();
        if (!pos) continue;
        const Drawn d = At(*pos);
        const bool slot = i < slots.size();
        // Ids of zero or below mean no pump and become 0, the value At gives for a position
        // without a model.
        const int pump = slot && slots[i].honeyPumpId > 0 ? slots[i].honeyPumpId : 0;
        // With 2 slots and 5 positions, the first two must have a base and the other three must
        // have neither base nor pump.
        if (d.base != slot || d.model != pump) return false;
    }
    return true;
}

bool FarmRedraw::StocksMatch() const {
    const BeestockCalculator* calc = stocks.Get();
    if (!calc || !calc->_beeStockData) return true;
    const std::array<const engine::ObjectHandle*, 4> pos{&calc->pos1, &calc->pos2, &calc->pos3, &calc->pos4};
    for (int slot = 1; slot <= 4; ++slot) {
        const engine::GameObject* p = pos[static_cast<size_t>(slot - 1)]->Get();
        if (p && At(*p).model != calc->_beeStockData->LevelInSlot(slot)) return false;
    }
    return true;
}
