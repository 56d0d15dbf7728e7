// SpeeCarBoosterPanelUi: the speed-car booster; raises its event with the number of cars.
// Only its static event lives here so far; the component itself comes with its panel.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"

class SpeeCarBoosterPanelUi : public engine::Component {
public:
    using BuyedSpeedCarBonus = void(int amount);
    static inline engine::Event<int> OnBuyedSpeedCarBonusE{"SpeeCarBoosterPanelUi.OnBuyedSpeedCarBonusE"};
};
