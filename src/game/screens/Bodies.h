// The body builder of every screen in the registry, each in its own file in this folder. A body
// adds the screen's component to the root and fills the area under the title.
#pragma once

#include "game/screens/ScreenRegistry.h"

namespace game {

// Pages.
void DevelopmentPageBody(ScreenBody& b);
void BoosterPageBody(ScreenBody& b);
void ReducerShopPageBody(ScreenBody& b);
void AdBoosterPageBody(ScreenBody& b);
void HoneyPumpPageBody(ScreenBody& b);
void BeeHousePageBody(ScreenBody& b);
void ProductPageBody(ScreenBody& b);
void PrestigePageBody(ScreenBody& b);
void SettingsPageBody(ScreenBody& b);
void SiloPageBody(ScreenBody& b);

// Popups.
void SettingsScreenBody(ScreenBody& b);
void OfflinePopUpBody(ScreenBody& b);
void RewardPopUpBody(ScreenBody& b);
void RewardDiamondPopUpBody(ScreenBody& b);
void RewardDiamondBonusPopUpBody(ScreenBody& b);
void BeeStockBuyPopUpBody(ScreenBody& b);
void BuyHoneyPumpPopUpBody(ScreenBody& b);
void HoneyUpgradePopUpBody(ScreenBody& b);
void PrestigeUpgradePopUpBody(ScreenBody& b);
void StepConfirmPopUpBody(ScreenBody& b);

}  // namespace game
