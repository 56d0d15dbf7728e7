// GameManager: the game's clock. Every second of play it runs one tick on GameData and then
// raises OnUpdateUiE, the heartbeat on which the rates and the panels refresh.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"

class GameData;
class ProductData;
class StatisticData;
class GuiController;

class GameManager : public engine::Component {
public:
    using UpdateUi = void();
    static inline engine::Event<> OnUpdateUiE{"GameManager.OnUpdateUiE"};

    GuiController* guiController = nullptr;
    GameData* _gameData = nullptr;
    ProductData* _productData = nullptr;
    StatisticData* _statisticData = nullptr;

    // Runs `tiks` ticks, then raises OnUpdateUiE once; nothing at all for tiks <= 0.
    void CalculatedProgressionPerTick(int tiks);

    void Update(float dt) override;

private:
    void Tick();
    void RunTicks(int tiks);

    float TickLenght = 1;
    float TickLenghtTmp = 1;
};
