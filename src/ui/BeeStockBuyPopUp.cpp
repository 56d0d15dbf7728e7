/*
 * Builds the list of stocks that beat the one in a given slot. Init opens the list through the
 * base class, works out the level to beat, writes the caption, adds one row per higher level and
 * ends with a closing line. Each row is filled by its own BeeStockPanelUi, which also handles the
 * purchase.
 */
#include "ui/BeeStockBuyPopUp.h"

#include <string>

#include "engine/Log.h"
#include "engine/Ui.h"
#include "production/BeestockData.h"
#include "ui/BeeStockPanelUi.h"

namespace {

std::string WithValue(std::string text, const std::string& value) {
    const size_t at = text.find("{0}");
    return at == std::string::npos ? text + " " + value : text.replace(at, 3, value);
}

}  // namespace

void BeeStockBuyPopUp::Init(int SlottNr) {
    engine::GameObject* list = OpenList(_beeStockData != nullptr, "BeeStockBuyPopUp", "stock record");
    if (!list) return;
    engine::Log::Infof("BeeStockBuyPopUp: {}", SlottNr);

    // The record is asked for a level only when the slot number is 1 to 4; any other number keeps
    // level 0 and gets no offers.
    const bool known = SlottNr >= 1 && SlottNr <= 4;
    if (!known) engine::Log::Warnf("bee stock offers: the farm has no stock slot {}; nothing offered", SlottNr);
    const int level = known ? _beeStockData->LevelInSlot(SlottNr) : 0;
    const BeeStock* installed = _beeStockData->StockAt(level);
    if (!installed) {
        engine::Log::Warnf("bee stock offers: slot {} holds level {}, which the game does not have; offered as empty", SlottNr, level);
    }
    // An uncatalogued level falls back to 0. Otherwise a stray level 99 would beat every real
    // stock and leave the slot without offers.
    _level = installed ? level : 0;

    if (engine::Text* t = lbl_Slott.Get()) {
        std::string line = WithValue(Tr("Slot {0}"), std::to_string(SlottNr));
        // Both conditions matter: level 0 may have a catalogue entry of its own, yet it must read
        // as an empty slot.
        line += installed && _level > 0 ? " · " + Tr(installed->stockName) + " · " + BeeStockPanelUi::BeeCount(installed->anzahl) + " " + Tr("bees")
                                        : " · " + Tr("Empty slot");
        t->text = std::move(line);
    }

    if (known) {
        for (const BeeStock& stock : _beeStockData->beeStocks) {
            engine::Log::Info("x");
            // A slot at level 2 is offered level 3 and up, in catalogue order.
            if (stock.level <= _level) continue;
            engine::GameObject& row = AddOffer(*list, "Stock" + std::to_string(stock.level));
            if (auto* offer = row.GetComponentInChildren<BeeStockPanelUi>(true)) {
                offer->Init(stock.level, SlottNr);
            } else {
                engine::Log::Warn("BeeStockBuyPopUp: the offer template has no BeeStockPanelUi");
            }
        }
    }
    // The closing line tells three cases apart: an unknown slot, a list with offers above this
    // line, and a slot that nothing in the catalogue beats.
    CloseList(*list, !known     ? "There is no such slot on the farm."
                     : offers() ? "That is every stock: nothing bigger follows."
                                : "This slot holds the biggest stock. Nothing bigger follows.");
}
