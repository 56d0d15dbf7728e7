// TimeWarpPanelUi: the time-warp booster; raises its event with the bought hours.
// Only its static event lives here so far; the component itself comes with its panel.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"

class TimeWarpPanelUi : public engine::Component {
public:
    using BuyedTimeWarp = void(int hours);
    static inline engine::Event<int> OnBuyedTimeWarpE{"TimeWarpPanelUi.OnBuyedTimeWarpE"};
};
