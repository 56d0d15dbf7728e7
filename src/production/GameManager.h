// GameManager: the game's clock. Every second of play it runs one tick on GameData and then
// raises OnUpdateUiE, the heartbeat on which the rates and the panels refresh. While the game
// is closed or in the background it keeps the moment it left, and replays the missed seconds.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"

class GameData;
class ProductData;
class StatisticData;
class OfflineProgressionPopUp;

class GameManager : public engine::Component {
public:
    using UpdateUi = void();
    static inline engine::Event<> OnUpdateUiE{"GameManager.OnUpdateUiE"};

    OfflineProgressionPopUp* guiController = nullptr;  // the screen controller
    GameData* _gameData = nullptr;
    ProductData* _productData = nullptr;
    StatisticData* _statisticData = nullptr;

    // Runs `tiks` ticks, then raises OnUpdateUiE once; nothing at all for tiks <= 0.
    void CalculatedProgressionPerTick(int tiks);

    // Replays the time since "lastTick" was stored, up to the silos' cap, and reports it.
    void CalculateOfflineProgression();
    // Handler of the time-warp booster: replays `hours` at once, with no cap.
    void Warping(int hours);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update(float dt) override;
    // Until the countdown to the next tick runs out.
    float IdleFor() const override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;

private:
    void Tick();
    void RunTicks(int tiks);
    void StoreLastTick();

    float TickLenght = 1;
    float TickLenghtTmp = 1;
    engine::ConnectionList connections_;  // held while enabled
};
