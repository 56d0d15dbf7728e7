// HoneyPumpPanelUi: one offer of the pump purchase popup: a better pump for one slot with its
// price after the reducers (the offer of ui/OfferPanel.h). A purchase goes through
// rules::BuyPump, which installs the pump and raises OnUpdateHoneypumpE, on which the farm
// redraws; the popup then closes.
#pragma once

#include <string>

#include "engine/Event.h"
#include "production/HoneyPump.h"
#include "production/HoneyPumpSlott.h"
#include "production/ProductionPurchases.h"
#include "ui/OfferPanel.h"

class HoneypumpData;
namespace engine {
class Localization;
}

class HoneyPumpPanelUi : public OfferPanel {
public:
    using UpdateHoneypump = void();
    static inline engine::Event<>& OnUpdateHoneypumpE = rules::OnUpdateHoneypumpE;

    // The popup this offer lives in, hidden after a purchase.
    static constexpr const char* kPopUpName = "Buy_HoneyPump_PopUp";

    HoneyPumpPanelUi() = default;
    HoneyPumpPanelUi(GameData& data, HoneypumpData& pumps) : OfferPanel(data), _honeyData(&pumps) {}

    HoneypumpData* _honeyData = nullptr;
    HoneyPump honeyPump;
    HoneyPumpSlott _slott;

    void Init(HoneyPump pump, HoneyPumpSlott slott);
    void Button_Click();

    // The capacity the pump adds over the one in the slot now: "+800.00/min. capacity".
    static std::string GainText(double gain, const engine::Localization* loc);
    // What a pump of this catalogue price costs the player, after the reducers they own.
    static double PriceAfterReducers(const GameData& data, double catalogPrice);
};
