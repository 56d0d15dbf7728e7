// NotificationAction: what the alert buttons do: open the pump page, the bee stocks, the product
// and prestige upgrade popups, and hand out the gold and diamond bonuses through their popups.
#pragma once

#include "engine/GameObject.h"
#include "engine/Random.h"

class GameData;
class BeestockData;
class GuiController;

class NotificationAction : public engine::Component {
public:
    NotificationAction(GameData& gameData, BeestockData& beestockData, GuiController& guiController);

    GameData& gameData;
    BeestockData& beestockData;  // which stock the bee-capacity alert offers to replace
    engine::Ref<GuiController> guiController;

    void ExecuteGold();
    void ExecuteDiamant();
    void ExecuteEmployee();
    void ExecuteHouse();
    void UpgradeToNextProduct();
    void UpgradeToNextPrestige();

private:
    int Draw(int minInclusive, int maxExclusive);
    engine::Random fallbackRandom_{1};  // a scene without the platform's generator (tests)
};
