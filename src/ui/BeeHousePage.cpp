/*
 * Numbers the panels from 1 and starts each with its slot number; an unset panel is logged and
 * skipped.
 */
#include "ui/BeeHousePage.h"

#include "engine/Log.h"
#include "ui/BeeStockSlotUi.h"

void BeeHousePage::Init() {
    for (int slot = 1; slot <= static_cast<int>(stockUis.size()); ++slot) {
        if (BeeStockSlotUi* ui = stockUis[static_cast<size_t>(slot - 1)].Get()) {
            ui->Init(slot);
        } else {
            engine::Log::Warnf("BeeHousePage: no panel for bee stock slot {}", slot);
        }
    }
}
