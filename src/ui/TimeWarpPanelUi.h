// TimeWarpPanelUi: sells a time warp for diamonds. A purchase takes the price and raises
// OnBuyedTimeWarpE with the hours, on which the simulation replays them and opens the report.
// The card itself is the diamond booster card of ui/DiamondBoosterPanel.h.
#pragma once

#include "core/Purchases.h"
#include "engine/Event.h"
#include "ui/DiamondBoosterPanel.h"

class TimeWarpPanelUi : public DiamondBoosterPanel {
public:
    using BuyedTimeWarp = void(int hours);
    static inline engine::Event<int>& OnBuyedTimeWarpE = rules::OnBuyedTimeWarpE;

    TimeWarpPanelUi() : DiamondBoosterPanel(nullptr, "TimeWarpPanelUi") {}
    explicit TimeWarpPanelUi(GameData& data) : DiamondBoosterPanel(&data, "TimeWarpPanelUi") {}

    int WarpHours = 0;

protected:
    bool Buy(GameData& data, const rules::Paid& paid) override { return rules::BuyTimeWarp(data, WarpHours, Price, paid); }
};
