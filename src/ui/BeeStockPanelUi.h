// BeeStockPanelUi: one offer of the bee stock popup: a bigger stock for one slot with its price
// after the reducers (the offer of ui/OfferPanel.h). A purchase goes through rules::BuyStock,
// which installs the stock and raises OnBuyBeestockUiE, on which the cap is recomputed and the
// farm and the slot panels redraw; the popup then closes.
#pragma once

#include <string>

#include "engine/Event.h"
#include "production/ProductionPurchases.h"
#include "ui/OfferPanel.h"

class BeestockData;
namespace engine {
class Scene;
}

class BeeStockPanelUi : public OfferPanel {
public:
    using BuyBeestockUi = void();
    static inline engine::Event<>& OnBuyBeestockUiE = rules::OnBuyBeestockUiE;

    // The popup this offer lives in, closed after a purchase.
    static constexpr const char* kPopUpName = "Buy_BeeStock_PopUp";

    BeeStockPanelUi() = default;
    BeeStockPanelUi(GameData& data, BeestockData& stocks) : OfferPanel(data), _beeStockData(&stocks) {}

    BeestockData* _beeStockData = nullptr;

    void Init(int beestock_Id, int slottNr);
    void Button_Click();

    int BeestockId() const { return beestockId; }
    int SlotNr() const { return slotNr; }

    // The catalogue price after the stock reducer (a quarter with all three reducers) and the
    // global reducer.
    static double PriceAfterReducers(const GameData& data, double catalogPrice);
    // Bees are whole: a plain number below a thousand, the short notation above.
    static std::string BeeCount(double bees);
    // "+450 more bees" in the player's language.
    static std::string GainText(const engine::Scene& scene, double gain);

private:
    int slotNr = 0;
    int beestockId = 0;
};
