#include "notifications/NotificationAction.h"

#include "core/GameData.h"
#include "engine/Scene.h"
#include "production/BeestockData.h"
#include "ui/GuiController.h"

NotificationAction::NotificationAction(GameData& gameData, BeestockData& beestockData, GuiController& guiController)
    : gameData(gameData), beestockData(beestockData), guiController(&guiController) {}

int NotificationAction::Draw(int minInclusive, int maxExclusive) {
    engine::Random* r = scene().platform().random;
    return (r ? *r : fallbackRandom_).Range(minInclusive, maxExclusive);
}

// The money is paid when the popup is collected.
void NotificationAction::ExecuteGold() {
    const int r = Draw(1, 10);
    if (GuiController* gui = guiController.Get()) gui->ShowRewardPopUp(gameData.MoneyRatePerMinute * r);
}

void NotificationAction::ExecuteDiamant() {
    const int n = Draw(1, 96);
    if (GuiController* gui = guiController.Get()) gui->ShowRewardDiamondBonusPopUp(n);
}

// The hives are nearly full: offer a bigger stock for the slot holding the smallest one, the
// cheapest way to more room. With every slot at the biggest stock, the upgrades page is where
// the remaining capacity upgrades are.
void NotificationAction::ExecuteEmployee() {
    GuiController* gui = guiController.Get();
    if (!gui) return;
    const int biggest = static_cast<int>(beestockData.beeStocks.size()) - 1;
    int slot = 0;
    for (int s = 1; s <= 4; ++s) {
        const int level = beestockData.LevelInSlot(s);
        if (level < biggest && (slot == 0 || level < beestockData.LevelInSlot(slot))) slot = s;
    }
    if (slot != 0) {
        gui->ShowBuyBeeStockPopUp(slot);
    } else {
        gui->ShowEntwicklungsPanel();
    }
}

void NotificationAction::ExecuteHouse() {
    if (GuiController* gui = guiController.Get()) gui->ShowHoneyPumpPanel();
}

void NotificationAction::UpgradeToNextProduct() {
    if (GuiController* gui = guiController.Get()) gui->ShowHoneyUpgradePopUp();
}

void NotificationAction::UpgradeToNextPrestige() {
    if (GuiController* gui = guiController.Get()) gui->ShowPrestigeUpgradePopUp();
}
