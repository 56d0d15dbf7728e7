/*
 * Adds up the bees of the stocks in the four slots, multiplies them by the generators' effects and
 * stores the result as the bee cap, then draws a model and a pipe for the slots. Calculate does
 * only the numbers; CreateBeestock runs it first and then rebuilds the scene from the same slot
 * levels. Both read the levels afresh from BeestockData, so either can be called again after a
 * change.
 */
#include "production/BeestockCalculator.h"

#include <array>
#include <cassert>

#include "core/Amount.h"
#include "core/GameData.h"
#include "core/Generator.h"
#include "engine/Log.h"
#include "production/BeestockData.h"
#include "core/HelperClass.h"
#include "production/ProductionPurchases.h"

void BeestockCalculator::OnEnable() {
    connections_ += rules::OnChangeProductE.Subscribe(this, &BeestockCalculator::CreateBeestock);
    // Buying a generator changes the multiplier but no slot, so the numbers are enough here; the
    // other two events redraw as well.
    connections_ += rules::OnBuyGeneratorE.Subscribe(this, &BeestockCalculator::Calculate);
    connections_ += rules::OnBuyBeestockUiE.Subscribe(this, &BeestockCalculator::CreateBeestock);
}

void BeestockCalculator::OnDisable() {
    connections_.Clear();
}

void BeestockCalculator::Start() {
    // A new game begins with stock level 1 in slot 1.
    if (_beeStockData->idInBeestock1 <= 0) _beeStockData->idInBeestock1 = 1;
    Calculate();
    CreateBeestock();
}

// Needs both data pointers set. Effects are added to a base of 1, not multiplied together: stocks
// of 10 and 20 bees with effects 0.5 and 1 give m = 2.5 and a cap of 75.
void BeestockCalculator::Calculate() {
    assert(_gameData && _beeStockData && "BeestockCalculator references not set");
    std::array<double, 4> s{};
    for (int slot = 1; slot <= 4; ++slot) {
        const int level = _beeStockData->LevelInSlot(slot);
        if (const BeeStock* stock = _beeStockData->StockAt(level)) {
            s[static_cast<size_t>(slot - 1)] = stock->anzahl;
        } else {
            // Content and panels make this impossible; an unknown level holds no bees.
            engine::Log::Warnf("bee stock slot {}: level {} is outside the catalogue, counted as empty", slot, level);
        }
    }
    using amount::Add;
    double m = 1;
    for (auto* gen : GeneratorList) m = Add(m, gen->Calculate());
    _beeStockData->TotalMultiplier = m;
    _gameData->MaxProduceBees = amount::Mul(Add(Add(Add(s[0], s[1]), s[2]), s[3]), m);
    _gameData->MaxProduceBeesMultiplier = m;
}

void BeestockCalculator::CreateBeestock() {
    Calculate();
    const std::array<engine::ObjectHandle*, 4> pos{&pos1, &pos2, &pos3, &pos4};
    const std::array<engine::ObjectHandle*, 4> rohr{&rohr1, &rohr2, &rohr3, &rohr4};
    for (auto* p : pos) {
        // Clears each position first, because Instantiate below adds a new child on every call.
        // Handles that give no object are skipped.
        if (engine::GameObject* o = p->Get()) HelperClass::CleanChildren(*o);
    }
    for (auto* r : rohr) {
        if (engine::GameObject* o = r->Get()) o->SetActive(false);
    }
    for (int slot = 1; slot <= 4; ++slot) {
        // The pipe depends on the level alone, so it shows even when no model is found for that
        // level.
        if (_beeStockData->LevelInSlot(slot) <= 0) continue;
        if (engine::GameObject* o = rohr[static_cast<size_t>(slot - 1)]->Get()) o->SetActive(true);
    }
    for (int slot = 1; slot <= 4; ++slot) {
        const int level = _beeStockData->LevelInSlot(slot);
        engine::GameObject* parent = pos[static_cast<size_t>(slot - 1)]->Get();
        if (!parent) continue;
        // Level 0 is looked up too, so the empty slot needs its own template at index 0 or the
        // warning is logged.
        if (level < 0 || static_cast<size_t>(level) >= stockModelTemplates.size() ||
            !stockModelTemplates[static_cast<size_t>(level)]) {
            engine::Log::Warnf("bee stock slot {}: no model for level {}, not drawn", slot, level);
            continue;
        }
        scene().Instantiate(stockModelTemplates[static_cast<size_t>(level)], *parent);
    }
}
