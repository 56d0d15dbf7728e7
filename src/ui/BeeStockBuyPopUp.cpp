#include "ui/BeeStockBuyPopUp.h"

#include <string>

#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "production/BeestockData.h"
#include "ui/BeeStockPanelUi.h"
#include "core/HelperClass.h"

namespace {

std::string Tr(const engine::Scene& scene, const std::string& term) {
    const engine::Localization* loc = scene.platform().localization;
    return loc ? loc->Translate(term) : term;
}

std::string WithValue(std::string text, const std::string& value) {
    const size_t at = text.find("{0}");
    return at == std::string::npos ? text + " " + value : text.replace(at, 3, value);
}

}  // namespace

void BeeStockBuyPopUp::Init(int SlottNr) {
    engine::GameObject* list = content.Get();
    if (!list || !_beeStockData || !offerRowTemplate) {
        engine::Log::Warn("BeeStockBuyPopUp: no list, offer template or stock record; the popup stays empty");
        return;
    }
    HelperClass::CleanChildren(*list);
    // Every visit starts at the top of the list.
    if (engine::GameObject* view = list->parent()) {
        if (auto* sv = view->GetComponent<engine::ScrollView>()) sv->scrollPosition = 0;
    }
    engine::Log::Infof("BeeStockBuyPopUp: {}", SlottNr);

    const bool known = SlottNr >= 1 && SlottNr <= 4;
    if (!known) engine::Log::Warnf("bee stock offers: the farm has no stock slot {}; nothing offered", SlottNr);
    const int level = known ? _beeStockData->LevelInSlot(SlottNr) : 0;
    const BeeStock* installed = _beeStockData->StockAt(level);
    if (!installed) {
        engine::Log::Warnf("bee stock offers: slot {} holds level {}, which the game does not have; offered as empty", SlottNr, level);
    }
    _level = installed ? level : 0;

    if (engine::Text* t = lbl_Slott.Get()) {
        std::string line = WithValue(Tr(scene(), "Slot {0}"), std::to_string(SlottNr));
        line += installed && _level > 0
                    ? " · " + Tr(scene(), installed->stockName) + " · " + BeeStockPanelUi::BeeCount(installed->anzahl) + " " + Tr(scene(), "bees")
                    : " · " + Tr(scene(), "Empty slot");
        t->text = std::move(line);
    }

    float h = kListMargin;
    int offers = 0;
    if (known) {
        for (const BeeStock& stock : _beeStockData->beeStocks) {
            engine::Log::Info("x");
            if (stock.level <= _level) continue;
            engine::GameObject& row = scene().Instantiate(offerRowTemplate, *list);
            row.SetName("Stock" + std::to_string(stock.level));
            if (auto* offer = row.GetComponentInChildren<BeeStockPanelUi>(true)) {
                offer->Init(stock.level, SlottNr);
            } else {
                engine::Log::Warn("BeeStockBuyPopUp: the offer template has no BeeStockPanelUi");
            }
            h += kRowHeight;
            ++offers;
        }
    }
    if (endRowTemplate) {
        engine::GameObject& end = scene().Instantiate(endRowTemplate, *list);
        end.SetName("EndRow");
        if (auto* t = end.GetComponentInChildren<engine::Text>(true)) {
            t->text = Tr(scene(), !known    ? "There is no such slot on the farm."
                                  : offers ? "That is every stock: nothing bigger follows."
                                           : "This slot holds the biggest stock. Nothing bigger follows.");
        }
        h += kEndRowHeight;
    }
    if (auto* rt = list->rect()) rt->sizeDelta.y = h + kListMargin;
}
