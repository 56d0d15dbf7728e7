// SpeeCarBoosterPanelUi: sells a convoy of speed cars for diamonds. A purchase takes the price,
// closes every screen so the farm is in view and raises OnBuyedSpeedCarBonusE with the number
// of cars, on which the convoy starts. The card itself is the diamond booster card of
// ui/DiamondBoosterPanel.h.
#pragma once

#include "core/Purchases.h"
#include "engine/Event.h"
#include "ui/DiamondBoosterPanel.h"

class GuiController;

class SpeeCarBoosterPanelUi : public DiamondBoosterPanel {
public:
    using BuyedSpeedCarBonus = void(int amount);
    static inline engine::Event<int>& OnBuyedSpeedCarBonusE = rules::OnBuyedSpeedCarBonusE;

    SpeeCarBoosterPanelUi() : DiamondBoosterPanel(nullptr, "SpeeCarBoosterPanelUi") {}
    SpeeCarBoosterPanelUi(GameData& data, GuiController& gui);

    engine::Ref<GuiController> _guiController;
    int amountCars = 0;

protected:
    bool Buy(GameData& data, const rules::Paid& paid) override { return rules::BuySpeedCars(data, amountCars, Price, paid); }
    void OnPaid() override;
};
