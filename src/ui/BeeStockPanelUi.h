// BeeStockPanelUi: the bee-stock offers; raises its event after a stock was bought.
// Only its static event lives here so far; the component itself comes with its panel.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"

class BeeStockPanelUi : public engine::Component {
public:
    using BuyBeestockUi = void();
    static inline engine::Event<> OnBuyBeestockUiE{"BeeStockPanelUi.OnBuyBeestockUiE"};
};
